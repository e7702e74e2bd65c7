#pragma once

#include <stdexcept>
#include <string>

namespace Brenlow::DIY {

// A workbook could not be read or saved. The message names the file and the reason.
class WorkbookError : public std::runtime_error {
public:
    WorkbookError(const std::string& path, const std::string& reason)
        : std::runtime_error(path + ": " + reason) {}
};

}  // namespace Brenlow::DIY
