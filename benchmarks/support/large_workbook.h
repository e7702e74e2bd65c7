/*
 * Makes a large workbook on disk and reads one back with as little work as possible. LargeWorkbook
 * writes its entries when constructed and removes the file, with any copy saved at copyPath, when
 * destroyed, so it must outlive the use of its paths. BareWorkbook inflates all entries before it
 * parses the first, and keeps each buffer beside its document because a document parsed in place
 * points into those bytes.
 */
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include <pugixml.hpp>
#include <unistd.h>

#include "sheet/bare_zip.h"

namespace Bench {

// A temporary workbook of 100,000 rows of 10 cells. Half of the cells are strings, all different.
struct LargeWorkbook {
    static constexpr int Rows = 100'000;
    static constexpr int Columns = 10;

    // The process id keeps runs at the same time apart. copyPath is built from this member, so
    // this one must stay declared first.
    const std::string path = std::filesystem::temp_directory_path() /
                             ("quenmar-bench-" + std::to_string(getpid()) + ".xlsx");
    const std::string copyPath = path + ".copy";

    LargeWorkbook() {
        // The default seed gives the same cells in each run.
        std::minstd_rand random;
        std::string sheet = "<worksheet><sheetData>";
        std::string strings = "<sst>";
        int stringCount = 0;
        for (int row = 1; row <= Rows; ++row) {
            const std::string number = std::to_string(row);
            sheet += "<row r=\"" + number + "\" spans=\"1:10\">";
            for (int column = 0; column < Columns; ++column) {
                const std::string value = std::to_string(random() % 1'000'000);
                sheet += "<c r=\"" + (static_cast<char>('A' + column) + number) + "\" s=\"1\"";
                if (column % 2 == 0) {
                    // A cell refers to its text by position in the table, so the numbers follow
                    // the order of appending: row 1 takes 0 to 4, row 2 takes 5 to 9, and the last
                    // is 499,999.
                    const std::string index = std::to_string(stringCount++);
                    sheet += " t=\"s\"><v>" + index + "</v></c>";
                    strings += "<si><t>item " + index + " of " + value + "</t></si>";
                } else {
                    sheet += "><v>" + value + "</v></c>";
                }
            }
            sheet += "</row>";
        }
        BareZip::Write(path, {{BareZip::SheetEntry, sheet + "</sheetData></worksheet>"},
                              {BareZip::StringsEntry, strings + "</sst>"}});
    }

    ~LargeWorkbook() {
        std::filesystem::remove(path);
        std::filesystem::remove(copyPath);
    }
};

// The baseline's reading: every entry inflated once and parsed in place with pugixml's default
// options, and nothing looked at.
struct BareWorkbook {
    struct Part {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        pugi::xml_document document;
    };
    std::map<std::string, Part> parts;

    explicit BareWorkbook(const std::string& path) {
        BareZip::Inflate(path, [&](const char* name, std::size_t size) {
            Part& part = parts[name];
            // Left unzeroed, since clearing it would add to the baseline's time.
            part.bytes = std::make_unique_for_overwrite<char[]>(size);
            part.size = size;
            return part.bytes.get();
        });
        for (auto& [name, part] : parts) {
            if (!part.document.load_buffer_inplace(part.bytes.get(), part.size)) {
                throw std::runtime_error("Cannot parse " + name);
            }
        }
    }
};

}  // namespace Bench
