#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Brenlow::DIY {

class Sheet1Data;
class Sheet1SharedData;
class XmlPart;
class ZipReader;

// Loads a workbook's first worksheet and shared strings, and saves them back among its other
// entries. Failures are thrown as WorkbookError.
class XmlReadExcel {
public:
    static constexpr const char* ENTRY_SHEET = "xl/worksheets/sheet1.xml";
    static constexpr const char* ENTRY_DATA = "xl/sharedStrings.xml";

    XmlReadExcel(const XmlReadExcel&) = delete;
    XmlReadExcel& operator=(const XmlReadExcel&) = delete;
    virtual ~XmlReadExcel();

    virtual void Parse() {}

    // Saves to the file read last, wherever else it has been saved since.
    virtual void Save();

    // Replaces the model. A failure leaves the one there was.
    virtual void Parse(const std::string& path);

    // The other entries come from the file read last, which must still be there. Whatever is at
    // `path` stays whole until the new workbook is complete.
    virtual void Save(const std::string& path);

protected:
    XmlReadExcel();

    // Empty outside the table.
    std::string_view GetSharedValue(int index) const;

    std::unique_ptr<XmlPart> _sheetXml;
    std::unique_ptr<XmlPart> _sharedStringsXml;
    std::string _excelPath;
    std::unique_ptr<Sheet1SharedData> _shareData;
    std::unique_ptr<Sheet1Data> _sheetData;

private:
    static std::unique_ptr<XmlPart> readExcel(const ZipReader& archive, const char* entry);
};

}  // namespace Brenlow::DIY
