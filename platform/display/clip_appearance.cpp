// A clip's look, size, input switches and text.
#include "platform/display/clip.h"
#include "platform/display/stage_state.h"
#include "platform/fault.h"
#include "platform/text/text_block.h"

namespace platform {
namespace {

// Reads and changes how a clip looks, where it lies on the stage, and how it takes input and text.
// Setters of single pose values go through setProperty(), which copies the whole pose, changes one
// field and hands it to setPose(), so each of them also marks the clip as posed by code.
// Measurements combine the node's own bounds with its transform to the stage. Apart from the drag,
// which the stage holds, the state lives in the node, and so all handles to it see a change.
void setProperty(const Clip& clip, double Pose::*property, double value) {
    Pose pose = clip.pose();
    pose.*property = value;
    clip.setPose(pose);
}

Rect ownBounds(const Clip& clip) {
    return clip ? clip.node()->bounds() : Rect{};
}

Transform stageTransform(const Clip& clip) {
    return clip ? clip.node()->toStage() : Transform{};
}

bool isText(const Clip& clip) {
    return clip && clip.node()->textBox();
}

} // namespace

bool Clip::visible() const {
    return node_ && node_->visible;
}

// Climbs through the direct parents, groups included, so a hidden group hides its content too.
bool Clip::shown() const {
    for (const Node* node = node_.get(); node; node = node->parent)
        if (!node->visible)
            return false;
    return onStage();
}

void Clip::setVisible(bool isVisible) const {
    if (node_)
        node_->visible = isVisible;
}

Pose Clip::pose() const {
    return node_ ? node_->pose : Pose{};
}

void Clip::setPose(const Pose& newPose) const {
    if (!node_)
        return;
    node_->pose = newPose;
    node_->posedByCode = true;
}

Point Clip::position() const {
    return {pose().x, pose().y};
}

void Clip::setPosition(Point place) const {
    setProperty(*this, &Pose::x, place.x);
    // The pose is read afresh here, so the x just written is kept.
    setProperty(*this, &Pose::y, place.y);
}

void Clip::setAlpha(double alpha) const {
    setProperty(*this, &Pose::alpha, alpha);
}

void Clip::setGlow(std::optional<Glow> glow) const {
    if (node_)
        node_->glow = glow;
}

bool Clip::glowing() const {
    return node_ && node_->glow;
}

// The box is measured in the clip's own coordinates and then transformed, so a turned clip gets
// the upright box around its corners.
Rect Clip::bounds() const {
    return stageTransform(*this)(ownBounds(*this));
}

bool Clip::overlaps(const Clip& other) const {
    return overlap(bounds(), other.bounds());
}

Point Clip::toStage(Point local) const {
    return stageTransform(*this)(local);
}

// For a clip scaled to nothing the inverse is the identity, and the point comes back unchanged.
Point Clip::fromStage(Point point) const {
    return stageTransform(*this).inverse()(point);
}

void Clip::setInput(bool itself, bool inside) const {
    if (!node_)
        return;
    node_->inputItself = itself;
    node_->inputChildren = inside;
}

bool Clip::takesInput() const {
    return node_ && (node_->inputItself || node_->inputChildren);
}

void Clip::setButtonMode(bool on) const {
    if (node_)
        node_->buttonMode = on;
}

void Clip::startDrag() const {
    // Stores the distance from the clip's origin to the pointer: a pointer at (500, 300) and an
    // origin at (480, 290) give (20, 10). Any earlier drag is replaced.
    if (node_)
        node_->stage.drag = {node_, node_->stage.pointer - toStage({})};
}

void Clip::stopDrag() const {
    // A drag of another clip goes on.
    if (node_ && node_->stage.drag.node == node_)
        node_->stage.drag = {};
}

const std::string& Clip::text() const {
    static const std::string nothing;
    return isText(*this) ? node_->shownText() : nothing;
}

void Clip::setText(std::string newText) const {
    // Text set here takes precedence over the caption from the string table, even when it is
    // empty.
    if (isText(*this))
        node_->text = std::move(newText);
    else if (node_)
        reportFault(path() + " is not a text field");
}

double Clip::textHeight() const {
    // textBlock() lays the text out again if it has changed, so the height is up to date right
    // after setText().
    return isText(*this) ? node_->textBlock()->fit().height : 0;
}

} // namespace platform
