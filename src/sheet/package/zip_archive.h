#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct zip;

namespace Brenlow::DIY {

// An inflated entry.
struct EntryBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};

// New contents by entry name; nothing for an entry to leave out.
using EntryChanges = std::map<std::string, std::optional<std::string>>;

// A zip archive that is open for reading. Failures are thrown as WorkbookError.
class ZipReader {
public:
    explicit ZipReader(std::string path);

    const std::string& Path() const { return _path; }

    // The first entry of exactly that name, if any. Refuses one that inflates absurdly.
    std::optional<EntryBytes> Read(const char* entry) const;

    // The bytes of a new archive with the same entries in the same order, but for `changes`.
    std::string CopyWith(const EntryChanges& changes) const;

private:
    void RefuseOverlappingEntries() const;
    void CopyEntry(std::uint64_t index, zip* copy, const EntryChanges& changes) const;
    [[noreturn]] void Fail(const std::string& subject, const std::string& reason) const;

    std::string _path;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};

}  // namespace Brenlow::DIY
