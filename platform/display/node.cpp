// A node's bounds and text, and the hit test.
#include "platform/display/node.h"

#include "platform/display/stage_state.h"
#include "platform/languages.h"
#include "platform/text/text_block.h"

#include <ranges>

namespace platform {
namespace {

// Answers what lies under a point, how large a node is and which text it shows. hitTest() starts
// probe() at the root, which carries the point down into each node's own coordinates, asks the
// front children first, and lets parents claim on the way back what their children left unclaimed.
// Bounds go the other way, with each child's box transformed into its parent's space and joined
// there. The text functions choose a string and a language and keep the layout until either
// changes.
bool inside(const std::vector<Point>& outline, Point point) {
    bool crossedOddly = false;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Point from = outline[index], to = outline[(index + 1) % outline.size()];
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x))
            crossedOddly = !crossedOddly;
    }
    return crossedOddly;
}

// The first content found decides, in the order picture, text, fill, touch outline.
Rect ownBounds(const Node& node) {
    if (!node.layer)
        return {};
    const Layer& layer = *node.layer;
    if (layer.picture >= 0)
        return node.library->pictures[layer.picture]->area;
    return layer.text ? layer.text->box : layer.fill ? layer.fill->area : boundsOf(layer.touch);
}

/// Drawings, texts and groups leave a press to their parent, unless someone listens to them.
bool claimsPresses(const Node& node) {
    return !(node.isGroup() || node.textBox()) || !node.listeners.empty();
}

/// A hit without a target is one that a parent has yet to claim.
Hit probe(Node& node, Point inParent) {
    const Transform place = Transform::of(node.pose);
    const bool silent = !node.inputItself && !node.inputChildren;
    // A flattened node has no usable inverse, so it is ruled out before the point is mapped. The
    // mask is in the parent's coordinates and is therefore tested with the unmapped point.
    if (!node.visible || silent || place.determinant() == 0 ||
        (node.mask() && !node.mask()->contains(inParent)))
        return {};
    const Point point = place.inverse()(inParent);
    Node* claimant = claimsPresses(node) ? &node : nullptr;
    for (const auto& child : node.children | std::views::reverse) {
        const Hit hit = probe(*child, point);
        // With `inputChildren` off, a child's target is dropped, but its drawing still counts
        // below as a hit on this node.
        if (hit.target && node.inputChildren)
            return hit;
        // The claimant may be null, which leaves the press for a parent further up to claim.
        if (hit.drawing && node.inputItself)
            return {claimant, hit.drawing};
    }
    return node.inputItself && node.covers(point) ? Hit{claimant, &node} : Hit{};
}

std::string_view languageOf(const Node& node) {
    const TextBox& box = *node.textBox();
    if (!box.stringId.empty())
        return languages[node.frame - 1].key;
    return box.language.empty() ? node.stage.language : box.language;
}

} // namespace

void Callback::run(const Event& event) {
    if (revoked)
        return;
    // A count rather than a flag, since a call may set off the same callback again.
    ++running;
    call(event);
    --running;
    // A revocation during the call could not release the function while it ran. The outermost run
    // does so here, when the count is back at 0.
    if (revoked)
        revoke();
}

void Callback::revoke() {
    revoked = true;
    if (running == 0)
        call = nullptr;
}

Node::~Node() {
    // Handles can keep children alive longer than this node, and their parent pointers do not own
    // it, so they must be cleared.
    for (const auto& child : children)
        child->parent = nullptr;
}

void Node::detach() {
    // The parent's list may hold the last reference; without this one the node could be gone
    // before the lines below write to it.
    const auto self = shared_from_this();
    if (parent)
        std::erase(parent->children, self);
    parent = nullptr;
    placed = false;
}

Node* Node::findChild(std::string_view childName) const {
    // Of several children with the same name, the front one wins. Groups are searched in their
    // place in that order, but named children are not searched inside.
    for (const auto& child : children | std::views::reverse) {
        if (child->name == childName)
            return child.get();
        if (Node* grouped = child->isGroup() ? child->findChild(childName) : nullptr)
            return grouped;
    }
    return nullptr;
}

Transform Node::toStage() const {
    // The node's own pose applies first, then each parent's in turn up to the root.
    return parent ? parent->toStage() * Transform::of(pose) : Transform::of(pose);
}

Rect Node::bounds() const {
    Rect all = ownBounds(*this);
    for (const auto& child : children) {
        const Rect box = Transform::of(child->pose)(child->bounds());
        // The child's mask is in this node's space, so it cuts the box only after the child's pose
        // has been applied.
        all = united(all, child->mask() ? intersected(box, *child->mask()) : box);
    }
    return all;
}

bool Node::covers(Point point) const {
    if (!layer)
        return false;
    if (layer->picture >= 0)
        return library->pictures[layer->picture]->solidAt(point);
    // A touch outline, where there is one, replaces the box as the area that takes presses.
    return layer->touch.empty() ? ownBounds(*this).contains(point) : inside(layer->touch, point);
}

// Text set by code comes first, then the string table's caption, then the box's own text, which
// also serves when the table has no entry. Without text set by code, the node must have a text
// box.
const std::string& Node::shownText() const {
    if (text)
        return *text;
    const TextBox& box = *textBox();
    const std::string* caption =
        box.stringId.empty() ? nullptr : library->text(box.stringId, languageOf(*this));
    return caption ? *caption : box.text;
}

const std::shared_ptr<const TextBlock>& Node::textBlock() const {
    // The cached layout is checked on each call, so whoever changes the text or language has
    // nothing to invalidate.
    if (!laidOut || laidOut->text() != shownText() || laidOut->language() != languageOf(*this))
        laidOut =
            std::make_shared<TextBlock>(shownText(), textBox()->box, textBox()->style, languageOf(*this));
    return laidOut;
}

Hit hitTest(Node& root, Point point) {
    // Clips may reach beyond the stage, but a press out there hits nothing. The result can name a
    // drawing without a target when no node up to the root claims the press.
    return stageArea.contains(point) ? probe(root, point) : Hit{};
}

} // namespace platform
