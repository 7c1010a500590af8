// Turns drawings into SVG text. For the kit and the renderer; pictures do not include it.
#pragma once

#include "art/kit/svg.h"

namespace kit {

/// Registers a gradient, filter, clip or motif and returns its id. The id is a hash of the content, so
/// it does not depend on what was drawn before.
std::string define(const char* tag, const std::string& attributes, const std::string& content);

/// The margin is a share of the filtered drawing's size.
Filter defineFilter(const std::string& primitives, double margin = .1);

class Document {
public:
    explicit Document(Node picture) : root_(std::move(picture)) {}

    /// Everything but one part. Throws if there is no such part.
    Document without(const std::string& id) const;

    const Node& root() const { return root_; }

    /// The markup with all the definitions that it needs.
    static std::string standalone(const Node& node);

    static std::string markup(const Node& node);

private:
    static bool remove(Node& node, const std::string& id);

    Node root_;
};

} // namespace kit
