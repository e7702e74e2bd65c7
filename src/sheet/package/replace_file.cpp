#include "sheet/package/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "sheet/workbook_error.h"

namespace Brenlow::DIY {

void ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".temp";
    const auto require = [&](bool succeeded) {
        if (succeeded) return;
        const std::string reason = std::generic_category().message(errno);
        unlink(temporary.c_str());
        throw WorkbookError(path, "cannot be saved: " + reason);
    };

    // Made anew rather than emptied: a stale one could be a link to some other file.
    unlink(temporary.c_str());
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(temporary.c_str(), "wbxe"),
                                                     std::fclose);
    require(file != nullptr);

    // Some file systems have no permissions to set, which is no reason not to save.
    if (struct stat old; stat(path.c_str(), &old) == 0) {
        fchmod(fileno(file.get()), old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
    }

    require(std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size());
    require(std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0);
    require(std::rename(temporary.c_str(), path.c_str()) == 0);
}

}  // namespace Brenlow::DIY
