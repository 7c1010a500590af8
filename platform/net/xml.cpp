// Turns XML text into plain elements, within limits.
#include "platform/net/xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace platform {
namespace {

constexpr std::size_t maxBytes = 1 << 20;
// The root counts as depth 1, so 32 levels pass and a 33rd fails. This also bounds the recursion
// of `copyElement`.
constexpr int maxDepth = 32;

/// False when the elements are nested too deeply.
bool copyElement(const pugi::xml_node& node, XmlElement& element, int depth) {
    element.name = node.name();
    // `emplace` keeps the first value if an attribute is repeated.
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace(attribute.name(), attribute.value());
    // Text around child elements is joined without a gap: "one", a child and "two" give "onetwo".
    // Once a child is too deep the whole copy fails, leaving a partly filled element that
    // `parseXml` discards.
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element)
            element.text += child.value();
        else if (depth == maxDepth || !copyElement(child, element.children.emplace_back(), depth + 1))
            return false;
    }
    return true;
}

} // namespace

const XmlElement& XmlElement::child(std::string_view childName) const {
    // One shared empty element stands for each missing child, so calls can be chained through
    // absent levels and end in an empty text or attribute.
    static const XmlElement none;
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? none : *found;
}

std::string XmlElement::attribute(std::string_view attributeName) const {
    const auto found = attributes.find(attributeName);
    return found == attributes.end() ? std::string() : found->second;
}

Result<XmlElement> parseXml(std::string_view text) {
    // Checked before parsing, so an oversized text costs no work.
    if (text.size() > maxBytes)
        return Failure{"XML: the document is too large"};
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed)
        return Failure{"XML, byte " + std::to_string(parsed.offset) + ": " + parsed.description()};
    XmlElement root;
    if (!copyElement(document.document_element(), root, 1))
        return Failure{"XML: the elements are nested too deeply"};
    return root;
}

} // namespace platform
