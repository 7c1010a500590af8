// A handle to one object of the display tree.
#pragma once

#include "platform/display/geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Node;

struct Glow {
    std::uint32_t colour = 0xFF0000;
    double alpha = 1, blur = 6, strength = 2;

    bool operator==(const Glow&) const = default;
};

/// Copies refer to the same clip and keep it alive, on the stage or off it. An empty handle is safe too: it
/// ignores every order and answers with nothing, so a late step on a clip that is gone is simply skipped.
///
/// Unnamed clips only group things: look-ups, parent() and presses pass through them.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::shared_ptr<Node> node) : node_(std::move(node)) {}

    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const Clip&) const = default;

    // ---- Tree

    /// The child at a dotted path. A missing one is reported as a fault and gives an empty handle.
    Clip operator[](std::string_view path) const;
    /// The same for a child that need not be there.
    Clip find(std::string_view path) const;
    /// A member of a numbered family: child("mov", 3) is mov3.
    Clip child(std::string_view family, int number) const;
    /// The named and the added children, back to front.
    std::vector<Clip> children() const;
    Clip parent() const;
    /// True for the clip itself and for everything inside it.
    bool contains(const Clip& other) const;
    bool onStage() const;

    const std::string& name() const;
    void setName(std::string name) const;
    /// The names from the root down, for messages.
    std::string path() const;

    /// Puts a clip on top of the children, taking it from its old parent.
    void addChild(const Clip& child) const;
    void removeFromParent() const;
    /// Removes what code has added; placed children stay.
    void removeAddedChildren() const;

    // ---- Timeline. Frames count from 1; a frame's script runs inside the move.

    void gotoAndStop(int frame) const;
    void gotoAndStop(std::string_view label) const;
    void gotoAndPlay(int frame) const;
    void gotoAndPlay(std::string_view label) const;
    void play() const;
    void stop() const;
    bool playing() const;
    int currentFrame() const;
    int totalFrames() const;
    /// The nearest label at or before the playhead.
    const std::string& currentLabel() const;
    /// 0 when there is no such label.
    int frameOf(std::string_view label) const;
    std::vector<std::string> labels() const;

    // ---- Appearance

    bool visible() const;
    /// On the stage, and visible with all its parents.
    bool shown() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }

    /// Once code has set a clip's pose, its parent's keyframes no longer move it.
    Pose pose() const;
    void setPose(const Pose& pose) const;
    Point position() const;
    void setPosition(Point position) const;
    double x() const { return position().x; }
    double y() const { return position().y; }
    void setX(double x) const { setPosition({x, y()}); }
    void setY(double y) const { setPosition({x(), y}); }
    void setAlpha(double alpha) const;
    void setGlow(std::optional<Glow> glow) const;
    bool glowing() const;

    // ---- Space

    /// The bounding box on the stage, whatever the visibility.
    Rect bounds() const;
    bool overlaps(const Clip& other) const;
    Point toStage(Point local) const;
    Point fromStage(Point onStage) const;

    // ---- Input

    /// With only `children` off, the clip takes the presses on its children as its own. With both off,
    /// presses go through to what lies behind.
    void setInput(bool itself, bool children) const;
    void setInput(bool both) const { setInput(both, both); }
    bool takesInput() const;
    /// Shows the hand cursor over the clip.
    void setButtonMode(bool on) const;
    /// Follows the pointer, keeping the grab offset. One clip is dragged at a time.
    void startDrag() const;
    void stopDrag() const;

    // ---- Text fields, and captions, which hold one

    const std::string& text() const;
    void setText(std::string text) const;
    /// The height of the wrapped text, known as soon as it is set.
    double textHeight() const;

    /// For the platform itself.
    const std::shared_ptr<Node>& node() const { return node_; }

private:
    std::shared_ptr<Node> node_;
};

} // namespace platform
