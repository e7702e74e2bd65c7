#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "sheet/package/zip_archive.h"

namespace Brenlow::DIY {

// One XML entry of a workbook, with its comments and white space, so that it can be written back.
// Private to the library.
class XmlPart {
public:
    // Null if the archive has no such entry. Throws WorkbookError if it is not XML.
    static std::unique_ptr<XmlPart> Load(const ZipReader& archive, const char* entry);

    pugi::xml_node Root() const { return _root; }

    // Adds an element in the root's namespace before `next`, or else at the end of `parent`.
    pugi::xml_node Insert(pugi::xml_node parent, const char* name, pugi::xml_node next = {}) const;

    // The text directly inside `element`, valid until the element changes.
    std::string_view TextOf(pugi::xml_node element);

    // Holds on to a text for as long as the part lives.
    std::string_view Keep(std::string text) { return _kept.emplace_back(std::move(text)); }

    // UTF-8, with a declaration and no indentation of ours.
    std::string Serialize() const;

    // Throws a WorkbookError that names the file and this entry.
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    std::string _path;
    std::string _entry;
    EntryBytes _bytes;  // parsed in place
    pugi::xml_document _document;
    pugi::xml_node _root;
    std::string _prefix;  // the root's, with its colon
    std::deque<std::string> _kept;
};

// Producers choose their own prefixes, so names are compared without them.
inline bool HasLocalName(const char* name, std::string_view local) {
    const char* end = name;
    for (; *end != '\0'; ++end) {
        if (*end == ':') name = end + 1;
    }
    return std::string_view(name, end) == local;
}

inline bool IsNamed(pugi::xml_node node, std::string_view name) {
    return HasLocalName(node.name(), name) && node.type() == pugi::node_element;
}

// The first element of that name from `node` on, among its siblings.
inline pugi::xml_node FirstNamed(pugi::xml_node node, std::string_view name) {
    while (!IsNamed(node, name) && node) node = node.next_sibling();
    return node;
}

inline pugi::xml_node Child(pugi::xml_node parent, std::string_view name) {
    return FirstNamed(parent.first_child(), name);
}

inline pugi::xml_node NextSibling(pugi::xml_node node, std::string_view name) {
    return FirstNamed(node.next_sibling(), name);
}

// Empty if absent.
inline std::string_view Attribute(pugi::xml_node element, const char* name) {
    return element.attribute(name).value();
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

// Removes a node and all below it. Like Walk it does not recurse, as a file may nest without end.
void Erase(pugi::xml_node node);

enum class Step { Into, Over };

// Visits the nodes below `top` in document order. `visit` returns the Step to take from each.
template <class Visit>
void Walk(pugi::xml_node top, Visit visit) {
    for (pugi::xml_node node = top.first_child(); node;) {
        pugi::xml_node next = visit(node) == Step::Into ? node.first_child() : pugi::xml_node();
        while (!next && node != top) {
            next = node.next_sibling();
            if (!next) node = node.parent();
        }
        node = next;
    }
}

}  // namespace Brenlow::DIY
