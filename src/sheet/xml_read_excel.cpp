#include "sheet/xml_read_excel.h"

#include "sheet/calculation_chain.h"
#include "sheet/package/replace_file.h"
#include "sheet/package/xml_part.h"
#include "sheet/package/zip_archive.h"
#include "sheet/sheet1_data.h"
#include "sheet/sheet1_shared_data.h"
#include "sheet/workbook_error.h"

namespace Brenlow::DIY {
namespace {

// Style "1" if the workbook has it: other readers refuse a cell whose style does not exist.
std::string StyleForNewCells(const ZipReader& archive) {
    const auto styles = XmlPart::Load(archive, "xl/styles.xml");
    if (!styles) return "";
    const pugi::xml_node styleZero = Child(Child(styles->Root(), "cellXfs"), "xf");
    return NextSibling(styleZero, "xf") ? "1" : "";
}

}  // namespace

XmlReadExcel::XmlReadExcel() = default;
XmlReadExcel::~XmlReadExcel() = default;

void XmlReadExcel::Parse(const std::string& path) {
    const ZipReader archive(path);
    auto sheetXml = readExcel(archive, ENTRY_SHEET);
    auto sharedStringsXml = readExcel(archive, ENTRY_DATA);
    auto shareData = std::make_unique<Sheet1SharedData>(*sharedStringsXml);
    auto sheetData = std::make_unique<Sheet1Data>(*sheetXml, *shareData, StyleForNewCells(archive));

    _excelPath = path;
    _sheetData = std::move(sheetData);
    _shareData = std::move(shareData);
    _sharedStringsXml = std::move(sharedStringsXml);
    _sheetXml = std::move(sheetXml);
}

void XmlReadExcel::Save() {
    Save(_excelPath);
}

void XmlReadExcel::Save(const std::string& path) {
    if (!_sheetData) throw WorkbookError(path, "no workbook has been read");

    const ZipReader source(_excelPath);
    EntryChanges changes = LeaveCalculationChain(source, ENTRY_SHEET, _sheetData->LostFormulas());
    changes[ENTRY_SHEET] = _sheetData->ToXmlDocument().Serialize();
    changes[ENTRY_DATA] = _sharedStringsXml->Serialize();
    ReplaceFile(path, source.CopyWith(changes));
}

std::string_view XmlReadExcel::GetSharedValue(int index) const {
    return _shareData ? _shareData->GetValue(index) : "";
}

std::unique_ptr<XmlPart> XmlReadExcel::readExcel(const ZipReader& archive, const char* entry) {
    auto part = XmlPart::Load(archive, entry);
    if (!part) throw WorkbookError(archive.Path(), std::string(entry) + " is missing");
    return part;
}

}  // namespace Brenlow::DIY
