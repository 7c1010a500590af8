// Reads the small XML documents of the asset server.
#pragma once

#include "platform/result.h"

#include <map>
#include <string_view>
#include <vector>

namespace platform {

struct XmlElement {
    std::string name;
    /// The element's own text, without the white space around it.
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;

    /// The first child of that name, or an empty element.
    const XmlElement& child(std::string_view childName) const;
    /// Empty when there is none.
    std::string attribute(std::string_view attributeName) const;
};

/// Gives the root element. Any text is safe to pass; entities that a document declares are not expanded.
Result<XmlElement> parseXml(std::string_view text);

} // namespace platform
