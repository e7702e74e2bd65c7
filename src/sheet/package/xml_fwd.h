#pragma once

// Lets the model's headers hold XML without including the parser's.

namespace pugi {
class xml_node;
struct xml_node_struct;
}  // namespace pugi

namespace Brenlow::DIY {

class XmlPart;

// An element of an XmlPart, which owns it.
using XmlElement = pugi::xml_node_struct*;

}  // namespace Brenlow::DIY
