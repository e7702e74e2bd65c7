#pragma once

// Zip archives through libzip alone, to make and inspect workbooks without the code under test.

#include <map>
#include <stdexcept>
#include <string>

#include <zip.h>

namespace BareZip {

using Entries = std::map<std::string, std::string>;

inline const std::string SheetEntry = "xl/worksheets/sheet1.xml";
inline const std::string StringsEntry = "xl/sharedStrings.xml";

inline zip_t* Open(const std::string& path, int flags) {
    zip_t* archive = zip_open(path.c_str(), flags, nullptr);
    if (!archive) throw std::runtime_error("Cannot open " + path);
    return archive;
}

// At zlib's default level, as the library does.
inline void Write(const std::string& path, const Entries& entries) {
    zip_t* archive = Open(path, ZIP_CREATE | ZIP_TRUNCATE);
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("Cannot write " + path);
}

// Hands each entry's name and size to `bufferFor`, and inflates it to the address returned.
template <class BufferFor>
void Inflate(const std::string& path, BufferFor bufferFor) {
    zip_t* archive = Open(path, ZIP_RDONLY);
    zip_stat_t stat;
    for (zip_uint64_t index = 0; zip_stat_index(archive, index, 0, &stat) == 0; ++index) {
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        zip_fread(file, bufferFor(stat.name, stat.size), stat.size);
        zip_fclose(file);
    }
    zip_discard(archive);
}

inline Entries Read(const std::string& path) {
    Entries entries;
    Inflate(path, [&](const char* name, std::size_t size) {
        return entries[name].assign(size, '\0').data();
    });
    return entries;
}

}  // namespace BareZip
