// A clip's place in the tree and on its timeline.
#include "platform/display/clip.h"

#include "platform/display/stage_state.h"
#include "platform/fault.h"

#include <algorithm>

namespace platform {
namespace {

// Finds, moves and steers nodes of the display tree through handles that may be empty. Look-ups
// walk down through Node::findChild(), while parent(), contains() and path() climb the parent
// pointers. Every timeline order ends in the first moveTo(), which sets the playing state and then
// enters the frame. Misuse, such as an unknown label, goes to reportFault() and changes nothing.
// This string is what functions returning a reference give when there is no name or label.
const std::string nothing;

Clip handleOf(Node* node) {
    return node ? Clip(node->shared_from_this()) : Clip();
}

// A group is replaced by its own children at the same place, so the back to front order holds
// across groups.
void collectChildren(const Node& node, std::vector<Clip>& found) {
    for (const auto& child : node.children)
        child->isGroup() ? collectChildren(*child, found) : found.push_back(Clip(child));
}

// The node is taken by value, so it lives until enter() returns even if the frame's script drops
// the last other handle.
void moveTo(std::shared_ptr<Node> node, int frame, bool plays) {
    if (!node)
        return;
    // This comes before enter() so that a script on the new frame can still stop or start the clip
    // and have the last word.
    node->setPlaying(plays);
    node->enter(frame);
}

// Frames count from 1, so 0 from frameOf() means that the label is missing. An empty clip is
// passed over without a report.
void moveTo(const Clip& clip, std::string_view label, bool plays) {
    if (const int frame = clip.frameOf(label))
        moveTo(clip.node(), frame, plays);
    else if (clip)
        reportFault(clip.path() + " has no label " + std::string(label));
}

} // namespace

Clip Clip::operator[](std::string_view childPath) const {
    const Clip found = find(childPath);
    // Only a clip that exists reports a missing child; a chain of look-ups that has already failed
    // stays quiet.
    if (node_ && !found)
        reportFault(path() + " has no child " + std::string(childPath) + " on frame " +
                    std::to_string(node_->frame));
    return found;
}

Clip Clip::find(std::string_view childPath) const {
    if (!node_ || childPath.empty())
        return {};
    const auto dot = childPath.find('.');
    const Clip first = handleOf(node_->findChild(childPath.substr(0, dot)));
    // For "a.b.c" this finds a, then asks it for "b.c". If a is missing, the empty handle answers
    // the rest with an empty one.
    return dot == childPath.npos ? first : first.find(childPath.substr(dot + 1));
}

Clip Clip::child(std::string_view family, int number) const {
    return (*this)[std::string(family) + std::to_string(number)];
}

std::vector<Clip> Clip::children() const {
    std::vector<Clip> found;
    if (node_)
        collectChildren(*node_, found);
    return found;
}

Clip Clip::parent() const {
    Node* above = node_ ? node_->parent : nullptr;
    while (above && above->isGroup())
        above = above->parent;
    return handleOf(above);
}

// An empty handle contains nothing, not even another empty handle, because the loop only compares
// real nodes.
bool Clip::contains(const Clip& other) const {
    for (const Node* node = other.node_.get(); node; node = node->parent)
        if (node == node_.get())
            return true;
    return false;
}

bool Clip::onStage() const {
    return node_ && Clip(node_->stage.root).contains(*this);
}

const std::string& Clip::name() const {
    return node_ ? node_->name : nothing;
}

void Clip::setName(std::string newName) const {
    if (node_)
        node_->name = std::move(newName);
}

std::string Clip::path() const {
    const std::string above = parent() ? parent().path() : "";
    // An ancestor whose path is empty adds no leading dot: "ok" in "menu" below a nameless root
    // gives "menu.ok".
    return above.empty() ? name() : above + '.' + name();
}

void Clip::addChild(const Clip& added) const {
    if (!node_ || !added)
        return;
    // This also catches adding a clip to itself. A loop in the tree would make every climb through
    // the parents endless.
    if (added.contains(*this))
        return reportFault(path() + " cannot hold its own parent");
    const auto node = added.node_;
    // parent() skips groups, so the list to reorder is that of the node's direct parent, which may
    // be a group. Raising a in [a, b, c] gives [b, c, a].
    if (added.parent() == *this) {
        // Only raised: it keeps its group and its span.
        auto& siblings = node->parent->children;
        const auto place = std::ranges::find(siblings, node);
        std::rotate(place, std::next(place), siblings.end());
        return;
    }
    // Detaching clears `placed`, so from here on the clip counts as added by code.
    node->detach();
    node->parent = node_.get();
    node_->children.push_back(node);
}

void Clip::removeFromParent() const {
    if (node_)
        node_->detach();
}

void Clip::removeAddedChildren() const {
    // children() returns a list of its own, so removing clips does not disturb the loop.
    for (const Clip& each : children())
        if (!each.node_->placed)
            each.removeFromParent();
}

void Clip::gotoAndStop(int frame) const {
    moveTo(node_, frame, false);
}

void Clip::gotoAndStop(std::string_view label) const {
    moveTo(*this, label, false);
}

void Clip::gotoAndPlay(int frame) const {
    moveTo(node_, frame, true);
}

void Clip::gotoAndPlay(std::string_view label) const {
    moveTo(*this, label, true);
}

// Goes through the same move as any other jump, with the frame unchanged.
void Clip::play() const {
    gotoAndPlay(currentFrame());
}

void Clip::stop() const {
    gotoAndStop(currentFrame());
}

bool Clip::playing() const {
    return node_ && node_->playing;
}

int Clip::currentFrame() const {
    return node_ ? node_->frame : 0;
}

int Clip::totalFrames() const {
    return node_ ? node_->frameCount() : 0;
}

// The last label that is not past the playhead wins, which relies on the labels being sorted by
// frame. With labels on 1, 10 and 20, frame 15 gives the one on 10.
const std::string& Clip::currentLabel() const {
    const std::string* nearest = &nothing;
    if (node_ && node_->symbol)
        for (const Label& label : node_->symbol->labels)
            if (label.frame <= node_->frame)
                nearest = &label.name;
    return *nearest;
}

int Clip::frameOf(std::string_view label) const {
    return node_ && node_->symbol ? node_->symbol->frameOf(label) : 0;
}

std::vector<std::string> Clip::labels() const {
    std::vector<std::string> names;
    if (node_ && node_->symbol)
        for (const Label& label : node_->symbol->labels)
            names.push_back(label.name);
    return names;
}

} // namespace platform
