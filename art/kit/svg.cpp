// Making and changing the nodes of a drawing.
#include "art/kit/svg.h"

#include "art/kit/document.h"

#include <fmt/core.h>

namespace kit {
namespace {

std::string url(const std::string& id) {
    return fmt::format("url(#{})", id);
}

// The stops are written in the order given, and SVG expects their offsets to rise.
std::string stopList(std::initializer_list<Stop> stops) {
    std::string markup;
    for (const Stop& stop : stops)
        markup += fmt::format(R"(<stop offset="{:g}" stop-color="{}" stop-opacity="{:g}"/>)", stop.offset,
                              stop.colour.hex(), stop.opacity);
    return markup;
}

// Begins with a space, as every attribute here does. So the pieces can be joined as they are, and
// Node::with() can find an attribute by the space before its name.
std::string filled(const Paint& paint) {
    return fmt::format(R"( fill="{}")", paint.text());
}

// Node::opacity() looks for exactly this text to tell a line from a filled shape. Without it SVG
// would fill the shape with black.
constexpr const char* unfilled = R"( fill="none")";

std::string geometry(const Path& path) {
    return fmt::format(R"( d="{}")", path.text());
}

// SVG takes a missing `ry` from `rx`, so the corners are round.
std::string geometry(Rect area, double cornerRadius) {
    return fmt::format(R"( x="{:g}" y="{:g}" width="{:g}" height="{:g}" rx="{:g}")", area.x, area.y,
                       area.width, area.height, cornerRadius);
}

std::string geometry(Point centre, Radii radii) {
    return fmt::format(R"( cx="{:g}" cy="{:g}" rx="{:g}" ry="{:g}")", centre.x, centre.y, radii.x, radii.y);
}

} // namespace

Paint::Paint(Colour colour) : text_(colour.hex()) {}
// A string literal fits here if it has seven characters, the eighth being its closing zero; other
// lengths do not compile.
Paint::Paint(const char (&hex)[8]) : Paint(Colour(hex)) {}

Paint Paint::reference(const std::string& id) {
    Paint paint;
    paint.text_ = url(id);
    return paint;
}

Paint linear(std::initializer_list<Stop> stops, Point direction) {
    // The start is left at SVG's default of 0, 0, and the numbers are shares of the painted
    // shape's box, so a direction of 0, 1 runs from top to bottom.
    const std::string attributes = fmt::format(R"(x2="{:g}" y2="{:g}")", direction.x, direction.y);
    return Paint::reference(define("linearGradient", attributes, stopList(stops)));
}

Paint radial(std::initializer_list<Stop> stops, Focus focus) {
    const std::string attributes =
        fmt::format(R"(cx="{:g}" cy="{:g}" r="{:g}")", focus.centre.x, focus.centre.y, focus.radius);
    return Paint::reference(define("radialGradient", attributes, stopList(stops)));
}

Filter blur(double radius, double margin) {
    return defineFilter(fmt::format(R"(<feGaussianBlur stdDeviation="{:g}"/>)", radius), margin);
}

// Defined here so that picture files do not each compile them again.
Node::Node(std::initializer_list<Node> children) : children_(children) {}
Node::Node() = default;
Node::Node(const Node&) = default;
Node::Node(Node&&) noexcept = default;
Node::~Node() = default;

// Takes its argument by value, so the new content is complete before the old is touched. That
// makes `*this = wrapped()` work, where the new node holds a copy of the old. A field added to
// Node needs a swap here too.
Node& Node::operator=(Node other) {
    tag_.swap(other.tag_);
    id_.swap(other.id_);
    attributes_.swap(other.attributes_);
    transform_.swap(other.transform_);
    children_.swap(other.children_);
    return *this;
}

// `attributes` must be empty or begin with a space, with each value in double quotes, as with()
// searches for that form.
Node Node::element(const char* tag, std::string attributes) {
    Node node;
    node.tag_ = tag;
    node.attributes_ = std::move(attributes);
    return node;
}

Node& Node::operator+=(Node child) {
    // A shape, or a group with settings of its own, first becomes the first child of a new group.
    // The added child then stands beside it and does not take on its transform or attributes.
    if (!isPlainGroup())
        *this = wrapped();
    children_.push_back(std::move(child));
    return *this;
}

Node Node::at(double x, double y) const {
    return transformed(fmt::format("translate({:g} {:g})", x, y));
}
Node Node::at(Point point) const {
    return at(point.x, point.y);
}

Node Node::at(Placement placement) const {
    const auto [xAxis, yAxis, origin] = placement;
    // SVG lists a matrix by columns: where the x axis goes, where the y axis goes, then the
    // origin.
    return transformed(fmt::format("matrix({:g} {:g} {:g} {:g} {:g} {:g})", xAxis.x, xAxis.y, yAxis.x,
                                   yAxis.y, origin.x, origin.y));
}

Node Node::rotated(double degrees) const {
    // Turns about the origin, so a drawing meant to turn in place is rotated first and moved by
    // at() afterwards.
    return transformed(fmt::format("rotate({:g})", degrees));
}
Node Node::scaled(double factor) const {
    return scaled(factor, factor);
}
Node Node::scaled(double across, double down) const {
    return transformed(fmt::format("scale({:g} {:g})", across, down));
}

// Plain opacity costs an off-screen layer, so single shapes use fill or stroke opacity.
Node Node::opacity(double amount) const {
    const std::string value = fmt::format("{:.3f}", amount);
    // Group opacity adds up in nested groups: .5 set twice gives .25, as the second call wraps the
    // first. On a single shape the second value replaces the first.
    if (tag_ == "g" || tag_ == "use")
        return wrapped().with("opacity", value);
    const bool isLine = attributes_.find(unfilled) != std::string::npos;
    return with(isLine ? "stroke-opacity" : "fill-opacity", value);
}

Node Node::stroked(const Paint& paint, double width, double opacity) const {
    const Node node = with("stroke", paint.text()).with("stroke-width", fmt::format("{:g}", width));
    // Full opacity is SVG's default, so it is left out to keep the markup short.
    return opacity < 1 ? node.with("stroke-opacity", fmt::format("{:g}", opacity)) : node;
}

Node Node::dashed(std::initializer_list<double> lengths) const {
    std::string pattern;
    for (double length : lengths)
        pattern += fmt::format("{}{:g}", pattern.empty() ? "" : " ", length);
    return with("stroke-dasharray", pattern);
}

Node Node::dotted(double spacing) const {
    // Dash and gap add up to `spacing`, so 6 gives a dash of .1 and a gap of 5.9. `spacing` must
    // be more than .1, as SVG allows no negative gap. A round line cap turns the short dash into a
    // dot.
    return dashed({.1, spacing - .1});
}
Node Node::squareEnded() const {
    return with("stroke-linecap", "butt");
}
Node Node::pierced() const {
    // Where one outline lies inside another, the inner one cuts a hole, whichever way each is
    // drawn.
    return with("fill-rule", "evenodd");
}
Node Node::screened() const {
    return with("style", "mix-blend-mode:screen");
}

Node Node::clipped(const Path& outline) const {
    // Only the outline's shape clips, so its colour does not matter. Wrapping puts the clip
    // outside the node's own transform: the outline is measured where the node now stands, and
    // later transforms move both together.
    return wrapped().with("clip-path", url(define("clipPath", "", Document::markup(fill(outline, black)))));
}

Node Node::filtered(const Filter& filter) const {
    // Wrapped for the same reason as a clip: a node scaled by 2 and then blurred gets the blur's
    // own radius, not twice that.
    return wrapped().with("filter", url(filter.id));
}

Node Node::named(const std::string& id) const {
    // The group that carries the name is no longer plain, so later settings and children go into a
    // group around it and leave the named part as it was.
    Node part = wrapped();
    part.id_ = id;
    return part;
}

/// A copy with one attribute set, replacing any earlier value.
Node Node::with(const char* attribute, const std::string& value) const {
    Node node = *this;
    // The space before and the quote after make the match exact, so a search for `opacity` does
    // not find `fill-opacity`.
    const std::string opening = fmt::format(" {}=\"", attribute);
    if (const auto start = attributes_.find(opening); start != std::string::npos)
        node.attributes_.erase(start, attributes_.find('"', start + opening.size()) + 1 - start);
    node.attributes_ += opening + value + '"';
    return node;
}

Node Node::transformed(const std::string& transform) const {
    Node node = *this;
    // SVG applies a list of transforms from right to left, so the newest goes in front.
    // `rotated(90).at(10, 0)` gives `translate(10 0) rotate(90)`, which turns first and then
    // moves, in the order of the calls.
    node.transform_ = transform_.empty() ? transform : transform + ' ' + transform_;
    return node;
}

Node Node::wrapped() const {
    // A plain group can take the new setting itself, which saves a needless level of nesting.
    if (isPlainGroup())
        return *this;
    Node group;
    group.children_.push_back(*this);
    return group;
}

// True while nothing is set on the group that could affect what is added to it. A new field that
// changes how a node looks must be tested here as well.
bool Node::isPlainGroup() const {
    return tag_ == "g" && id_.empty() && attributes_.empty() && transform_.empty();
}

Node fill(const Path& outline, const Paint& paint) {
    return Node::element("path", geometry(outline) + filled(paint));
}

Node line(const Path& course, const Paint& paint, double width) {
    return Node::element("path", geometry(course) + unfilled).stroked(paint, width);
}

Node rect(Rect area, const Paint& paint, double cornerRadius) {
    return Node::element("rect", geometry(area, cornerRadius) + filled(paint));
}

Node rectLine(Rect area, const Paint& paint, double width, double cornerRadius) {
    return Node::element("rect", geometry(area, cornerRadius) + unfilled).stroked(paint, width);
}

Node oval(Point centre, Radii radii, const Paint& paint) {
    return Node::element("ellipse", geometry(centre, radii) + filled(paint));
}

Node ovalLine(Point centre, Radii radii, const Paint& paint, double width) {
    return Node::element("ellipse", geometry(centre, radii) + unfilled).stroked(paint, width);
}

Node dot(Point centre, double radius, const Paint& paint) {
    return oval(centre, {radius}, paint);
}

Node mirrored(const Node& half) {
    // Flips about the line x = 0, so a point at 3 also appears at -3, and the half should be drawn
    // up against that line.
    return {half, half.scaled(-1, 1)};
}

Node stamp(const Node& motif) {
    // The motif's markup is written once among the definitions and the node just refers to it, so
    // many copies of the stamp cost little.
    return Node::element("use", fmt::format(R"( href="#{}")", define("g", "", Document::markup(motif))));
}

} // namespace kit
