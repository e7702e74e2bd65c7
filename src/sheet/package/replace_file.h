#pragma once

#include <string>
#include <string_view>

namespace Brenlow::DIY {

// Writes `bytes` to `path` + ".temp" and renames that over `path`, so that whenever the process
// or the power fails, `path` is the old file or the new. Keeps the old file's permissions. Throws
// WorkbookError.
void ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace Brenlow::DIY
