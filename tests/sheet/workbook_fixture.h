/*
 * Gives each test a fresh folder and builds a workbook there from snippets of XML. Write wraps the
 * rows and strings in their parts and zips them, Open reads the result with the class under test,
 * and Saved takes the file apart again through BareZip, independently of that class.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sheet/bare_zip.h"
#include "sheet/excel_work_sheet.h"

// A folder of the test's own, and a workbook in it that is written from pieces of XML.
class WorkbookFixture : public testing::Test {
protected:
    const std::string folder = MakeFolder();
    // Members are initialised in the order they are declared, so the folder has to stay above the
    // path.
    const std::string path = folder + "/book.xlsx";

    ~WorkbookFixture() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& rows, const std::string& strings = "",
               BareZip::Entries others = {}) const {
        // emplace does nothing if the key is already there, so a part passed in others takes
        // precedence over the generated one.
        others.emplace(BareZip::SheetEntry,
                       "<worksheet><sheetData>" + rows + "</sheetData></worksheet>");
        others.emplace(BareZip::StringsEntry, "<sst>" + strings + "</sst>");
        BareZip::Write(path, others);
    }

    Brenlow::DIY::ExcelWorkSheet Open(const std::string& rows, const std::string& strings = "",
                                      BareZip::Entries others = {}) const {
        Write(rows, strings, std::move(others));
        return Brenlow::DIY::ExcelWorkSheet(path);
    }

    // What the file has inside an element, with the single quotes that the tests write.
    std::string Saved(const std::string& entry, const std::string& element) const {
        std::string xml = BareZip::Read(path).at(entry);
        std::replace(xml.begin(), xml.end(), '"', '\'');
        // For an sst element holding a single empty si, the start tag ends at index 4, so start is
        // 5, and the end tag begins at 10, which leaves the five characters between. The element
        // must have an end tag of its own.
        const std::size_t start = xml.find('>', xml.find("<" + element)) + 1;
        return xml.substr(start, xml.rfind("</" + element) - start);
    }
    std::string SavedRows() const { return Saved(BareZip::SheetEntry, "sheetData"); }
    std::string SavedStrings() const { return Saved(BareZip::StringsEntry, "sst"); }

    static std::string Bytes(const std::string& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

private:
    static std::string MakeFolder() {
        // mkdtemp writes the unique name over the six X in place, so the string must be modifiable
        // and holds the folder's real name only after the call.
        std::string pattern = testing::TempDir() + "quenmar-sheet-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        return pattern;
    }
};
