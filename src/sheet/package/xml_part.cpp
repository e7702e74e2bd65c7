/*
 * Turns one archive entry into a pugixml tree and the tree back into a string. Load moves the
 * bytes into the part before parsing, since the tree points into that buffer and must not outlive
 * it. The root's prefix is taken then too, and Insert puts it before each new name.
 */
#include "sheet/package/xml_part.h"

#include "sheet/workbook_error.h"

namespace Brenlow::DIY {
namespace {

// An element's leading text is embedded in its own node, which spares a sheet a third of its nodes.
constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_embed_pcdata |
                                  pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi |
                                  pugi::parse_doctype;

struct StringWriter : pugi::xml_writer {
    // Starts with the declaration because Serialize tells pugixml to leave out its own.
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

    void write(const void* data, std::size_t size) override {
        // pugixml writes a carriage return as it is, which the next reader would take for a line
        // feed.
        std::string_view rest(static_cast<const char*>(data), size);
        // For "a\rb" the loop appends "a" and "&#13;", then leaves "b" for the append below.
        for (std::size_t at; (at = rest.find('\r')) != rest.npos; rest.remove_prefix(at + 1)) {
            xml.append(rest.substr(0, at)).append("&#13;");
        }
        xml.append(rest);
    }
};

}  // namespace

std::unique_ptr<XmlPart> XmlPart::Load(const ZipReader& archive, const char* entry) {
    auto bytes = archive.Read(entry);
    if (!bytes) return nullptr;

    auto part = std::make_unique<XmlPart>();
    part->_path = archive.Path();
    part->_entry = entry;
    part->_bytes = std::move(*bytes);

    const pugi::xml_parse_result result = part->_document.load_buffer_inplace(
        part->_bytes.data.get(), part->_bytes.size, ParseOptions);
    if (!result) part->Fail(result.description() + (" at byte " + std::to_string(result.offset)));
    for (const pugi::xml_node node : part->_document) {
        // The format forbids one, and its entities would be neither read nor written back.
        if (node.type() == pugi::node_doctype) part->Fail("a document type is not allowed");
    }

    part->_root = part->_document.document_element();
    const std::string_view rootName = part->_root.name();
    // "x:worksheet" gives "x:". Without a colon, find returns npos, which wraps to 0 when 1 is
    // added, so the prefix is empty.
    part->_prefix = rootName.substr(0, rootName.find(':') + 1);
    return part;
}

pugi::xml_node XmlPart::Insert(pugi::xml_node parent, const char* name, pugi::xml_node next) const {
    const std::string qualified = _prefix + name;
    return next ? parent.insert_child_before(qualified.c_str(), next)
                : parent.append_child(qualified.c_str());
}

std::string_view XmlPart::TextOf(pugi::xml_node element) {
    // With no children the whole text is embedded in the element, so a view of it will do without
    // a copy.
    if (!element.first_child()) return element.value();

    std::string joined = element.value();
    for (const pugi::xml_node piece : element) {
        if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata)
            joined += piece.value();
    }
    // The joined text is a local string, so the part has to own it for the view to last. Each such
    // call keeps another copy.
    return Keep(std::move(joined));
}

std::string XmlPart::Serialize() const {
    StringWriter writer;
    writer.xml.reserve(_bytes.size + _bytes.size / 8);  // room for what was added
    _document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    // A member of a local is not moved implicitly; without the move the whole text would be
    // copied.
    return std::move(writer.xml);
}

void XmlPart::Fail(const std::string& reason) const {
    throw WorkbookError(_path, _entry + ": " + reason);
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) attribute = element.append_attribute(name);
    attribute.set_value(value.c_str());
}

void Erase(pugi::xml_node node) {
    // Goes down to a leaf, removes it and resumes from its parent, so remove_child only ever gets
    // a node without children. With two leaves below `node`, they go first, then `node`, and the
    // loop ends at `above`. A null node equals its null parent, so nothing happens.
    const pugi::xml_node above = node.parent();
    while (node != above) {
        while (node.first_child()) node = node.first_child();
        pugi::xml_node parent = node.parent();
        parent.remove_child(node);
        node = parent;
    }
}

}  // namespace Brenlow::DIY
