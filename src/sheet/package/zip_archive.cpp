#include "sheet/package/zip_archive.h"

#include <filesystem>

#include <zip.h>

#include "sheet/workbook_error.h"

namespace Brenlow::DIY {
namespace {

// Real sheets deflate to about a tenth, and a file made to exhaust memory to a thousandth.
constexpr std::uint64_t AlwaysInflatedBytes = 16 << 20;
constexpr std::uint64_t MostInflatedBytes = 1 << 30;
constexpr std::uint64_t MostInflation = 200;

// zlib's default. libzip's is the highest, which takes several times as long to gain very little.
constexpr int DeflateLevel = 6;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

bool InflatesAbsurdly(const zip_stat_t& entry) {
    return entry.size > MostInflatedBytes ||
           (entry.size > AlwaysInflatedBytes && entry.size / MostInflation > entry.comp_size);
}

std::string Describe(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    return reason;
}

std::optional<std::string> Contents(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) return std::nullopt;
    std::string bytes(stat.size, '\0');
    const bool whole = zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes);
    zip_source_close(source);
    if (!whole) return std::nullopt;
    return bytes;
}

}  // namespace

ZipReader::ZipReader(std::string path) : _path(std::move(path)), _archive(nullptr, zip_discard) {
    int code = 0;
    _archive.reset(zip_open(_path.c_str(), ZIP_RDONLY, &code));
    if (!_archive) throw WorkbookError(_path, Describe(code));
    RefuseOverlappingEntries();
}

// Entries that claim more bytes than the file has could hide how far they inflate, or swell a copy.
void ZipReader::RefuseOverlappingEntries() const {
    std::error_code error;
    std::uint64_t unclaimed = std::filesystem::file_size(_path, error);
    if (error) throw WorkbookError(_path, error.message());

    zip_stat_t stat;
    for (std::uint64_t index = 0; zip_stat_index(_archive.get(), index, 0, &stat) == 0; ++index) {
        if (stat.comp_size > unclaimed) throw WorkbookError(_path, "its entries overlap");
        unclaimed -= stat.comp_size;
    }
}

std::optional<EntryBytes> ZipReader::Read(const char* entry) const {
    zip_stat_t stat;
    if (zip_stat(_archive.get(), entry, 0, &stat) != 0) return std::nullopt;
    if (InflatesAbsurdly(stat)) Fail(entry, "inflates to " + std::to_string(stat.size) + " bytes");

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(_archive.get(), stat.index, 0), zip_fclose);
    if (!file) Fail(entry, zip_strerror(_archive.get()));

    // Asking for one byte more reaches the end, where the checksum is verified, or exposes a lie.
    const std::size_t room = stat.size + 1;
    EntryBytes bytes = {std::make_unique_for_overwrite<char[]>(room)};
    while (bytes.size < room) {
        const zip_int64_t count = zip_fread(file.get(), &bytes.data[bytes.size], room - bytes.size);
        if (count < 0) Fail(entry, zip_file_strerror(file.get()));
        if (count == 0) break;
        bytes.size += count;
    }
    if (bytes.size != stat.size) Fail(entry, "its size is not as declared");
    return bytes;
}

std::string ZipReader::CopyWith(const EntryChanges& changes) const {
    for (const auto& change : changes) {
        const std::string& entry = change.first;
        if (zip_name_locate(_archive.get(), entry.c_str(), 0) < 0)
            Fail(entry, "is no longer there");
    }

    // In memory, since for a file libzip would choose a temporary name of its own and not sync it.
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    decltype(_archive) copy(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!copy) throw std::bad_alloc();
    zip_source_keep(buffer.get());

    const zip_int64_t count = zip_get_num_entries(_archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) CopyEntry(index, copy.get(), changes);

    if (zip_close(copy.get()) != 0) Fail("cannot be copied", zip_strerror(copy.get()));
    static_cast<void>(copy.release());  // closing has freed it

    auto bytes = Contents(buffer.get());
    if (!bytes) Fail("cannot be copied", zip_error_strerror(zip_source_error(buffer.get())));
    return std::move(*bytes);
}

void ZipReader::CopyEntry(std::uint64_t index, zip* copy, const EntryChanges& changes) const {
    zip_stat_t stat;
    if (zip_stat_index(_archive.get(), index, ZIP_FL_ENC_RAW, &stat) != 0 || !stat.name) {
        Fail("cannot be copied", zip_strerror(_archive.get()));
    }
    const auto change = changes.find(stat.name);
    const bool changed = change != changes.end();
    if (changed && !change->second) return;

    Source source(changed
                      ? zip_source_buffer(copy, change->second->data(), change->second->size(), 0)
                      : zip_source_zip(copy, _archive.get(), index, 0, 0, -1),
                  zip_source_free);
    const zip_int64_t added = source ? zip_file_add(copy, stat.name, source.get(), 0) : -1;
    if (added < 0) Fail(stat.name, zip_strerror(copy));
    static_cast<void>(source.release());  // the copy owns it now

    if (changed && zip_set_file_compression(copy, added, ZIP_CM_DEFLATE, DeflateLevel) != 0) {
        Fail(stat.name, zip_strerror(copy));
    }
}

void ZipReader::Fail(const std::string& subject, const std::string& reason) const {
    throw WorkbookError(_path, subject + ": " + reason);
}

}  // namespace Brenlow::DIY
