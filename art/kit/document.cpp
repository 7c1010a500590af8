// Writing markup, with the definitions that it refers to.
#include "art/kit/document.h"

#include "art/kit/random.h"

#include <fmt/core.h>
#include <map>
#include <set>
#include <stdexcept>

namespace kit {
namespace {

// Serves both for making ids, without the hash sign, and for finding references to them, so the
// two cannot drift apart.
constexpr std::string_view referencePrefix = "#def-";

// Built on first use, so that definitions made while other static objects are being set up have
// somewhere to go. Entries stay until the program ends.
std::map<std::string, std::string>& definitions() {
    static std::map<std::string, std::string> markupById;
    return markupById;
}

/// The definitions that some markup refers to, directly or not, leaving out those already written.
std::string definitionsFor(const std::string& markup, std::set<std::string>& written) {
    std::string needed;
    for (auto start = markup.find(referencePrefix); start != std::string::npos;
         start = markup.find(referencePrefix, start + 1)) {
        // A reference ends at a bracket or a quotation mark, which covers both url(#def-1a) and
        // href="#def-1a"; either gives def-1a.
        const std::string id = markup.substr(start + 1, markup.find_first_of(")\"", start) - start - 1);
        // The id is marked before its definition is searched, so a definition shared by several
        // others is written once and the recursion cannot circle. An id that was never defined
        // throws from at().
        if (written.insert(id).second) {
            const std::string& definition = definitions().at(id);
            // Whatever a definition refers to is written ahead of it.
            needed += definitionsFor(definition, written) + definition;
        }
    }
    return needed;
}

} // namespace

// Equal tag, attributes and content give an equal id, and the first entry is kept, so drawing the
// same thing twice adds nothing.
std::string define(const char* tag, const std::string& attributes, const std::string& content) {
    const std::string id = fmt::format("{}{:x}", referencePrefix.substr(1), hash(tag + attributes + content));
    definitions().try_emplace(id,
                              fmt::format("<{0} id=\"{1}\" {2}>{3}</{0}>\n", tag, id, attributes, content));
    return id;
}

Filter defineFilter(const std::string& primitives, double margin) {
    // The numbers are fractions of the filtered drawing's box: a margin of .1 starts at -0.1 and
    // is 1.2 wide, leaving a tenth on every side.
    const std::string attributes =
        fmt::format(R"(x="{0:g}" y="{0:g}" width="{1:g}" height="{1:g}" color-interpolation-filters="sRGB")",
                    -margin, 1 + 2 * margin);
    return {define("filter", attributes, primitives)};
}

Document Document::without(const std::string& id) const {
    Document rest = *this;
    if (!remove(rest.root_, id))
        throw std::runtime_error("no part named " + id);
    return rest;
}

std::string Document::standalone(const Node& node) {
    // The body has to be written first, because its text tells which definitions are needed,
    // although they stand before it in the result.
    const std::string body = markup(node);
    std::set<std::string> written;
    return fmt::format(R"(<g stroke-linejoin="round" stroke-linecap="round"><defs>{}</defs>{}</g>)",
                       definitionsFor(body, written), body);
}

std::string Document::markup(const Node& node) {
    std::string text = '<' + node.tag_ + node.attributes_;
    if (!node.id_.empty())
        text += fmt::format(R"( id="{}")", node.id_);
    if (!node.transform_.empty())
        text += fmt::format(R"( transform="{}")", node.transform_);
    if (node.children_.empty())
        return text + "/>\n";
    text += ">\n";
    for (const Node& child : node.children_)
        text += markup(child);
    return text + "</" + node.tag_ + ">\n";
}

// Removes every descendant with the id, at any depth. The node passed in is not tested itself, so
// the root of a document cannot be removed.
bool Document::remove(Node& node, const std::string& id) {
    bool found = std::erase_if(node.children_, [&](const Node& child) { return child.id_ == id; }) > 0;
    for (Node& child : node.children_)
        found |= remove(child, id);
    return found;
}

Node without(const Node& scene, std::initializer_list<std::string> ids) {
    Document rest(scene);
    // The ids go one after another, so naming a part that lies inside one already removed throws,
    // as does naming an id twice.
    for (const std::string& id : ids)
        rest = rest.without(id);
    return rest.root();
}

} // namespace kit
