// Drawings as values. Modifiers return a changed copy and apply in reading order:
// leaf(brass).scaled(2).rotated(90).at(10, 20).
#pragma once

#include "art/kit/colour.h"
#include "art/kit/path.h"

namespace kit {

/// A flat colour or a gradient.
class Paint {
public:
    Paint(Colour colour);
    Paint(const char (&hex)[8]);
    static Paint reference(const std::string& id);

    const std::string& text() const { return text_; }

private:
    Paint() = default;

    std::string text_;
};

struct Stop {
    double offset;
    Colour colour;
    double opacity = 1;
};

/// The bright spot and reach of a radial gradient, as shares of the shape's bounds.
struct Focus {
    Point centre = {.5, .5};
    double radius = .5;
};

inline constexpr Point downwards{0, 1};
inline constexpr Point rightwards{1, 0};

Paint linear(std::initializer_list<Stop> stops, Point direction = downwards);
Paint radial(std::initializer_list<Stop> stops, Focus focus = {});

struct Filter {
    std::string id;
};

/// The margin is room for the blur to spread into, as a share of the drawing's size.
Filter blur(double radius, double margin = .5);

class [[nodiscard]] Node {
public:
    /// A group, painted first to last.
    Node(std::initializer_list<Node> children);
    Node();
    Node(const Node&);
    Node(Node&&) noexcept;
    Node& operator=(Node);
    ~Node();
    static Node element(const char* tag, std::string attributes);

    /// Paints another drawing on top.
    Node& operator+=(Node child);

    Node at(double x, double y) const;
    Node at(Point point) const;
    Node at(Placement placement) const;
    Node rotated(double degrees) const;
    Node scaled(double factor) const;
    Node scaled(double across, double down) const;

    Node opacity(double amount) const;
    Node stroked(const Paint& paint, double width, double opacity = 1) const;
    /// Alternating lengths of ink and gap.
    Node dashed(std::initializer_list<double> lengths) const;
    /// Turns a line into beads, studs or stitches.
    Node dotted(double spacing) const;
    Node squareEnded() const;
    /// Lets inner outlines cut holes.
    Node pierced() const;
    /// Adds light to what lies beneath instead of covering it.
    Node screened() const;
    Node clipped(const Path& outline) const;
    Node filtered(const Filter& filter) const;

    /// Makes this a part, which can be left out.
    Node named(const std::string& id) const;

private:
    friend class Document;

    Node with(const char* attribute, const std::string& value) const;
    Node transformed(const std::string& transform) const;
    Node wrapped() const;
    bool isPlainGroup() const;

    std::string tag_ = "g", id_, attributes_, transform_;
    std::vector<Node> children_;
};

Node fill(const Path& outline, const Paint& paint);
Node line(const Path& course, const Paint& paint, double width);
Node rect(Rect area, const Paint& paint, double cornerRadius = 0);
Node rectLine(Rect area, const Paint& paint, double width, double cornerRadius = 0);
Node oval(Point centre, Radii radii, const Paint& paint);
Node ovalLine(Point centre, Radii radii, const Paint& paint, double width);
Node dot(Point centre, double radius, const Paint& paint);

/// A drawing and its reflection in x = 0.
Node mirrored(const Node& half);

/// Everything but some named parts. Throws if one of them is not there.
Node without(const Node& scene, std::initializer_list<std::string> ids);

/// Stores a motif once, however often it is repeated.
Node stamp(const Node& motif);

} // namespace kit
