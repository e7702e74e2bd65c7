#pragma once

#include <filesystem>
#include <string>

#include "core/tools/file_tools.h"

namespace MD5Helper {

// 32 lowercase hexadecimal digits. Throws if the file cannot be read.
inline std::string FileMD5(const std::filesystem::path& path) {
    return Quenmar::Tools::md5file(path);
}

}  // namespace MD5Helper
