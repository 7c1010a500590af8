// The court's statues, modelled in the round so that they keep their bulk as they turn: bodies and robes are
// stacks of oval sections, limbs are tapered tubes with their muscles' swell, and folds and creases lie on
// the surface, so they slide round as the figure turns. The last light comes from the west, on the left.
#include "art/level2/court/figure.h"

#include <algorithm>
#include <cmath>

namespace level2::art::court {
namespace {

/// How a figure is seen once it has turned by some degrees about its upright axis.
struct Turn {
    double yaw;
    Point flat(Position p) const { return {p.x * cosine(yaw) + p.z * sine(yaw), -p.y}; }
    double depth(Position p) const { return p.z * cosine(yaw) - p.x * sine(yaw); }
};

Point middle(Point a, Point b) {
    return between(a, b);
}

/// A closed outline through the midpoints of a polygon, rounded at its corners.
Path rounded(const std::vector<Point>& points) {
    const std::size_t n = points.size();
    Path outline(middle(points[n - 1], points[0]));
    for (std::size_t i = 0; i < n; ++i)
        outline.curveTo(points[i], middle(points[i], points[(i + 1) % n]));
    return outline.close();
}

Path smoothLine(const std::vector<Point>& points) {
    Path course(points.front());
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        course.curveTo(points[i], middle(points[i], points[i + 1]));
    return course.lineTo(points.back());
}

Point unit(Point v) {
    const double length = std::hypot(v.x, v.y);
    return length < 1e-6 ? Point{0, -1} : v * (1 / length);
}

/// Lit from the left: warm on the lit edge, the body colour, then the shade and a faint bounce.
Paint sideLit(const Material& m, Point across = rightwards) {
    return linear({{0, m.lit}, {.22, m.body}, {.62, m.shade}, {.9, tone(m.shade, -.25)}, {1, m.shade}},
                  across);
}

/// Warm where the last light reaches the tops, the recess colour pooling low down.
Paint heightWash(const Material& m, double top, double bottom) {
    const double warm = std::clamp((top - m.lightLine) / 60, 0.0, 1.0);
    const double cool = std::clamp((m.lightLine - bottom) / 120, 0.0, 1.0);
    return linear({{0, m.lit, .55 * warm}, {.45, m.lit, 0}, {.6, m.recess, 0}, {1, m.recess, .45 * cool}});
}

struct Drawn {
    double depth;
    Node node;
};

class Sculptor {
public:
    Sculptor(Turn turn, const Material& material) : turn_(turn), m_(material) {}

    void loft(const std::vector<Section>& sections, const std::vector<Fold>& folds) {
        std::vector<Point> left, right;
        for (const Section& s : sections) {
            const Point centre = turn_.flat({s.x, s.y, s.z});
            const double half = std::hypot(s.rx * cosine(turn_.yaw), s.rz * sine(turn_.yaw));
            left.push_back(centre + Point{-half, 0});
            right.push_back(centre + Point{half, 0});
        }
        std::vector<Point> outline = left;
        outline.insert(outline.end(), right.rbegin(), right.rend());
        const Path body = rounded(outline);
        Node part{fill(body, sideLit(m_)), fill(body, heightWash(m_, sections.back().y, sections.front().y))};
        for (const Fold& fold : folds)
            part += crease(sections, fold);
        part += streaks(body, left.front().y, left.back().y, left.back().x, right.back().x);
        part += edges(left, right);
        part += contour(body);
        add(0, finish(part));
    }

    /// `behind` pushes a part back past everything else, as legs are inside a wrap or robe.
    void limb(const std::vector<Joint>& joints, double behind = 0) {
        std::vector<Point> at;
        double depth = 0;
        for (const Joint& j : joints) {
            at.push_back(turn_.flat(j.at));
            depth += turn_.depth(j.at) / double(joints.size());
        }
        depth += behind;
        std::vector<Point> left, right;
        for (std::size_t i = 0; i < at.size(); ++i) {
            const Point along = unit(at[std::min(i + 1, at.size() - 1)] - at[i == 0 ? 0 : i - 1]);
            const Point across{-along.y, along.x};
            left.push_back(at[i] + across * joints[i].radius);
            right.push_back(at[i] - across * joints[i].radius);
        }
        const Point tip = unit(at.back() - at[at.size() - 2]), heel = unit(at[0] - at[1]);
        std::vector<Point> outline = left;
        outline.push_back(at.back() + tip * (joints.back().radius * 1.2));
        outline.insert(outline.end(), right.rbegin(), right.rend());
        outline.push_back(at.front() + heel * (joints.front().radius * 1.2));
        Point across = unit(Point{-(at.back() - at[0]).y, (at.back() - at[0]).x});
        if (across.x + across.y < 0)
            across = across * -1;
        const Path shape = rounded(outline);
        double top = -1e9, bottom = 1e9;
        for (const Joint& j : joints)
            top = std::max(top, j.at.y), bottom = std::min(bottom, j.at.y);
        add(depth, finish({fill(shape, sideLit(m_, {std::abs(across.x) + .2, across.y})),
                           fill(shape, heightWash(m_, top, bottom)), edges(left, right), contour(shape)}));
    }

    void head(Position centre, Radii size, bool veiled) {
        const Point at = turn_.flat(centre);
        const double half = std::hypot(size.x * cosine(turn_.yaw), size.x * .95 * sine(turn_.yaw));
        const Point front = turn_.flat({centre.x, centre.y, centre.z - size.x});
        const Point back = turn_.flat({centre.x, centre.y, centre.z + size.x});
        const double facing = -turn_.depth({0, 0, -1}); // 1 when the face looks at us
        const Path skull = ring(at, {half, size.y});
        Node part{fill(skull, sideLit(m_)),
                  fill(skull, heightWash(m_, centre.y + size.y, centre.y - size.y))};
        // The brow's shade, the nose and the chin, on the side the face looks to.
        const Point brow = between(at, front, .75) + Point{0, -size.y * .1};
        if (facing > -.3) {
            part += line(segment(brow + Point{-half * .28, 0}, brow + Point{half * .28, 0}), m_.shade, 1.4)
                        .opacity(.5)
                        .filtered(blur(.4));
            part += line(segment(brow + Point{0, 1}, brow + Point{(front.x - at.x) * .25, size.y * .45}),
                         m_.lit, 1.6)
                        .opacity(.7);
            part += line(segment(between(at, front, .7) + Point{-2, size.y * .62},
                                 between(at, front, .7) + Point{2, size.y * .62}),
                         m_.shade, 1)
                        .opacity(.6);
        }
        // Hair, or a veil, over the crown and the back of the head.
        const double hairline = veiled ? size.y * .05 : -size.y * .25;
        const Path crown = polygon({front + Point{0, hairline}, front + Point{0, -size.y * 2},
                                    back + Point{0, -size.y * 2}, back + Point{0, size.y * .55}});
        part += fill(skull, veiled ? sideLit(m_)
                                   : sideLit({tone(m_.lit, -.15), tone(m_.body, -.2), m_.shade, m_.recess,
                                              m_.lightLine}))
                    .clipped(crown);
        if (!veiled)
            part += curls(at, half, size, hairline);
        else
            veil(at, half, size, turn_.depth(centre));
        if (facing > -.2)
            part += nose(centre, size);
        part += ear(centre, size);
        add(turn_.depth(centre), finish(part));
    }

    /// A veil from the crown down over the shoulders, behind the face, widening as it falls.
    void veil(Point at, double half, Radii size, double depth) {
        const Path cloth =
            rounded({at + Point{0, -size.y * 1.2}, at + Point{half * 1.35, -size.y * .2},
                     at + Point{half * 1.9, size.y * 2.2}, at + Point{0, size.y * 2.6},
                     at + Point{-half * 1.9, size.y * 2.2}, at + Point{-half * 1.35, -size.y * .2}});
        Node folds;
        for (double u : {-1.3, -.7, .7, 1.3})
            folds += line(segment(at + Point{u * half * .8, size.y * .2},
                                  at + Point{u * half * 1.3, size.y * 2.2}),
                          m_.shade, 1.4)
                         .opacity(.5)
                         .filtered(blur(.6));
        add(depth + 4,
            finish({fill(cloth, sideLit(m_)), fill(cloth, heightWash(m_, 180, 130)), folds, contour(cloth)}));
    }

    /// Short cast curls over the crown, breaking the skull's outline.
    Node curls(Point at, double half, Radii size, double hairline) const {
        Node hair;
        for (double v = -1; v <= hairline / size.y; v += .28)
            for (double u = -1; u <= 1.01; u += .3) {
                if (u * u + v * v > 1.05)
                    continue;
                const Point c = at + Point{u * half * .98, v * size.y * .98};
                hair += dot(c, 2.3,
                            radial({{0, tone(m_.lit, -.1)}, {.5, m_.body}, {1, m_.shade}},
                                   {.centre = {.3, .3}, .radius = .8}));
            }
        return hair;
    }

    /// The nose stands off the face, so it shows on the outline once the head turns.
    Node nose(Position c, Radii size) const {
        const Point root = turn_.flat({c.x, c.y + size.y * .25, c.z - size.x * .92});
        const Point tip = turn_.flat({c.x, c.y - size.y * .12, c.z - size.x - 2.4});
        const Point base = turn_.flat({c.x, c.y - size.y * .2, c.z - size.x * .9});
        return {fill(polygon({root, tip, base}), sideLit(m_)), line(segment(tip, base), m_.shade, .7)};
    }

    Node ear(Position c, Radii size) const {
        const double side = turn_.depth({1, 0, 0}) < 0 ? 1 : -1;
        const Position p{c.x + side * size.x * .92, c.y, c.z + 1};
        if (turn_.depth({side, 0, 0}) > -.15)
            return {};
        return Node{oval(turn_.flat(p), {1.6, 3.2}, m_.shade),
                    ovalLine(turn_.flat(p), {1.6, 3.2}, m_.lit, .6)}
            .opacity(.9);
    }

    /// Something held or carried: drawn flat, laid along the screen line between two points.
    void held(Position from, Position to, const Node& thing, double length) {
        const Point a = turn_.flat(from), b = turn_.flat(to);
        const double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265358979;
        const double squeeze = std::max(.45, distance(a, b) / length);
        add(turn_.depth({(from.x + to.x) / 2, 0, (from.z + to.z) / 2}),
            finish(thing.scaled(squeeze, 1).rotated(degrees).at(a)));
    }

    /// A band laid across a loft's surface, from one place on it to another.
    void band(const std::vector<Section>& sections, Fold from, Fold to, double width) {
        std::vector<Point> top, bottom;
        for (double t = 0; t <= 1.001; t += .1) {
            const Fold at{from.degrees + (to.degrees - from.degrees) * t, from.low + (to.low - from.low) * t,
                          0};
            const Position p = onSurface(sections, at.degrees, at.low, 1.5);
            if (facesUs(sections, at.degrees, at.low)) {
                top.push_back(turn_.flat(p) + Point{0, -width / 2});
                bottom.push_back(turn_.flat(p) + Point{0, width / 2});
            }
        }
        if (top.size() < 2)
            return;
        std::vector<Point> outline = top;
        outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
        const Path strap = polygon(outline);
        add(.5, finish({fill(strap, sideLit(m_)), line(smoothLine(bottom), m_.recess, 1.4).opacity(.8),
                        line(smoothLine(top), m_.lit, 1).opacity(.7)}));
    }

    Node done() {
        std::stable_sort(parts_.begin(), parts_.end(),
                         [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });
        Node figure;
        for (Drawn& part : parts_)
            figure += part.node;
        return figure;
    }

private:
    Section at(const std::vector<Section>& sections, double y) const {
        for (std::size_t i = 1; i < sections.size(); ++i)
            if (y <= sections[i].y || i + 1 == sections.size()) {
                const Section &a = sections[i - 1], &b = sections[i];
                const double t = std::clamp((y - a.y) / (b.y - a.y), 0.0, 1.0);
                return {y, a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t, a.rx + (b.rx - a.rx) * t,
                        a.rz + (b.rz - a.rz) * t};
            }
        return sections.front();
    }

    Position onSurface(const std::vector<Section>& sections, double degrees, double y, double out = 0) const {
        const Section s = at(sections, y);
        return {s.x + (s.rx + out) * cosine(degrees), y, s.z + (s.rz + out) * sine(degrees)};
    }

    bool facesUs(const std::vector<Section>& sections, double degrees, double y) const {
        const Section s = at(sections, y);
        return turn_.depth({cosine(degrees) / s.rx, 0, sine(degrees) / s.rz}) < -.02;
    }

    /// A fold or muscle line: a green crease, and a warm ridge beside it on the lit side.
    Node crease(const std::vector<Section>& sections, const Fold& fold) {
        Node marks;
        std::vector<Point> run;
        const auto flush = [&] {
            if (run.size() > 1) {
                marks += line(smoothLine(run), mix(m_.shade, m_.recess, .35), fold.width * 2.6)
                             .opacity(.5)
                             .filtered(blur(1.3));
                std::vector<Point> ridge;
                for (Point p : run)
                    ridge.push_back(p + Point{-fold.width * .9, -.3});
                marks += line(smoothLine(ridge), m_.lit, fold.width * 2).opacity(.3).filtered(blur(1.1));
            }
            run.clear();
        };
        const double steps = 10;
        for (int i = 0; i <= steps; ++i) {
            const double t = i / steps, y = fold.low + (fold.high - fold.low) * t;
            const double degrees = fold.degrees + fold.sweep * t;
            if (facesUs(sections, degrees, y))
                run.push_back(turn_.flat(onSurface(sections, degrees, y)));
            else
                flush();
        }
        flush();
        return marks;
    }

    /// Pale runs where rain has carried the patina down.
    Node streaks(const Path& outline, double bottom, double top, double from, double to) {
        Node runs;
        for (int i = 0; i < 6; ++i) {
            const double x = from + (to - from) * (.15 + .7 * random_.between(0, 1));
            const double y = top + (bottom - top) * random_.between(0, .4);
            runs +=
                line(segment({x, y}, {x + random_.spread(1), y + (bottom - top) * random_.between(.3, .7)}),
                     m_.recess, random_.between(1, 2.4));
        }
        return runs.opacity(.45).filtered(blur(1.4)).clipped(outline);
    }

    /// Verdigris run into the shaded edge; the last light along the lit one.
    Node edges(const std::vector<Point>& left, const std::vector<Point>& right) const {
        std::vector<Point> shaded, litEdge;
        for (Point p : right)
            shaded.push_back(p + Point{-1.6, 0});
        for (Point p : left)
            litEdge.push_back(p + Point{1, 0});
        return {line(smoothLine(shaded), m_.recess, 2.2).opacity(.55).filtered(blur(.8)),
                line(smoothLine(litEdge), tone(m_.lit, .3), 1.1).opacity(.75)};
    }

    /// The dark line where one cast part turns away in front of another.
    Node contour(const Path& outline) const { return line(outline, tone(m_.shade, -.55), .9).opacity(.85); }

    Node finish(const Node& part) const {
        return part.filtered(relief({.softness = 1.6, .depth = 2.2, .shine = m_.shine}));
    }

    void add(double depth, Node node) { parts_.push_back({depth, std::move(node)}); }

    Turn turn_;
    Material m_;
    Random random_{"patina"};
    std::vector<Drawn> parts_;
};

// ---- The water-carrier: a young man in a short wrap, a jar on his right shoulder, left hand on his hip.

const std::vector<Section> carrierTorso{
    {90, 0, 0, 15, 10},      {103, 0, 0, 12.8, 9}, {116, 0, -.5, 16, 10.4}, {129, 0, -1, 20, 11.6},
    {139, 0, 0, 23.5, 11.4}, {144, 0, .5, 22, 10}, {148, 0, .8, 15, 8},     {151, 0, 1, 6.5, 6}};
const std::vector<Section> carrierWrap{{56, 0, -1.5, 21, 15.5},
                                       {66, 0, -1, 19.5, 14},
                                       {80, 0, 0, 17, 12},
                                       {96, 0, 0, 15.4, 10.6},
                                       {100, 0, 0, 15.2, 10.4}};

std::vector<Fold> carrierMuscles() {
    return {
        {-150, 128, 135, 50, 1.3}, {-30, 128, 135, -50, 1.3}, // the chest's lower edge
        {-90, 120, 138, 0, 1},                                // breastbone
        {-90, 100, 118, 0, 1.1},                              // the belly's midline
        {-112, 112, 112, 44, .9},  {-112, 106, 106, 44, .9},  // its bands
        {-140, 104, 124, -8, 1},   {-40, 104, 124, 8, 1},     // flanks
        {-5, 100, 140, 10, 1.2},   {175, 100, 140, -10, 1.2}, // under the arms
    };
}

std::vector<Fold> wrapFolds() {
    std::vector<Fold> folds;
    for (double degrees = -175; degrees < 180; degrees += 22)
        folds.push_back({degrees, 57, 95, 14 + degrees * .06, 1.2});
    folds.push_back({-170, 96, 96, 340, 2.2}); // the rope belt
    folds.push_back({-170, 98.5, 98.5, 340, 1.4});
    return folds;
}

Node amphora(const Material& m) {
    // Lying along +x from its foot to its lip, 46 long.
    const Path body = "M0 -3 C2 -12 12 -14 22 -12 C32 -9 36 -6 38 -4 L44 -4 L46 -5.5 L46 5.5 L44 4 L38 4 "
                      "C36 6 32 9 22 12 C12 14 2 12 0 3 Z";
    return {
        fill(body, linear({{0, m.lit}, {.3, m.body}, {.75, m.shade}, {1, m.recess}})),
        line("M30 -9 C34 -17 42 -14 40 -6 M30 9 C34 17 42 14 40 6", m.body, 2.4),
        line("M8 -12.5 C9 -4 9 4 8 12.5 M26 -11.5 C27 -4 27 4 26 11.5", mix(m.shade, m.recess, .3), 1.1)
            .opacity(.6),
        line("M4 -9 C14 -14 24 -13 34 -7", tone(m.lit, .3), 1.2).opacity(.8),
    };
}

/// The niche figures' attributes, lying along +x from where they are held, with an ink edge so that they
/// read against the robe.
Node pitcher(const Material& m) {
    // Upright in the hand: its foot at the origin, its mouth at +x, so it lies on its side until turned.
    const Path body =
        "M0 -6 C4 -14 18 -16 28 -10 C32 -7 34 -5 36 -5 L42 -8 L44 -4 L44 4 L42 8 L36 5 C34 5 32 7 "
        "28 10 C18 16 4 14 0 6 Z";
    return {fill(body, linear({{0, m.recess}, {.3, m.shade}, {.7, m.body}, {1, m.lit}}, downwards)),
            line("M30 -9 C32 -20 12 -22 10 -13", tone(m.shade, -.3), 2.6),
            line("M8 -12 C9 -4 9 4 8 12", m.recess, 1).opacity(.8), line(body, tone(m.shade, -.55), .9)};
}

Node shell(const Material& m) {
    // A scallop held up in both hands: its hinge at the origin side, its fan of ribs spreading.
    const Path fan = "M0 2 C-2 -8 4 -18 15 -19 C26 -18 32 -8 30 2 C22 6 8 6 0 2 Z";
    Node ribs;
    for (double x = 3; x < 28; x += 4)
        ribs += line(segment({15, 4}, {x, -15 + std::abs(x - 15) * .3}), m.shade, .9).opacity(.8);
    return {fill(fan, linear({{0, m.lit}, {.5, m.body}, {1, m.shade}})), ribs,
            fill("M10 2 L20 2 L18 7 L12 7 Z", m.body), line(fan, tone(m.shade, -.55), .9)};
}

Node oar(const Material& m) {
    const Path blade = "M150 -3 C162 -9 184 -9 190 0 C184 9 162 9 150 3 Z";
    return {rect({0, -2.2, 150, 4.4}, linear({{0, m.lit}, {.5, m.body}, {1, m.shade}}, downwards)),
            fill(blade, linear({{0, m.lit}, {.5, m.body}, {1, m.shade}}, downwards)),
            line("M152 0 H186", m.recess, .9), line(blade, tone(m.shade, -.55), .9),
            line("M0 -2.2 H150 M0 2.2 H150", tone(m.shade, -.55), .7)};
}

} // namespace

Node waterCarrierFigure(double yaw, const Material& m) {
    Sculptor s({yaw}, m);
    constexpr double inside = 500;
    // Legs: the left one takes the weight, the right knee eases forward.
    s.limb({{{-8, 94, 0}, 11.5},
            {{-9, 76, -1}, 10.6},
            {{-9.5, 54, -2}, 7},
            {{-9.5, 42, -1}, 8.4},
            {{-9.5, 24, 0}, 6},
            {{-9.5, 8, 1}, 4.2}},
           inside);
    s.limb({{{8.5, 94, 0}, 11.2},
            {{11, 74, -5}, 10},
            {{13, 54, -10}, 6.8},
            {{15, 42, -7}, 8},
            {{18, 24, 0}, 5.6},
            {{20, 10, 6}, 4}},
           inside);
    s.limb({{{-9.5, 6, 3}, 4}, {{-10, 3, -6}, 3.8}, {{-10.5, 2.4, -16}, 3}}, inside);
    s.limb({{{20, 7, 7}, 3.8}, {{22, 4, -1}, 3.5}, {{24, 3, -10}, 2.8}}, inside);
    s.loft(carrierWrap, wrapFolds());
    s.loft(carrierTorso, carrierMuscles());
    // The cloth across the chest from the left shoulder to the right hip.
    s.band(carrierTorso, {-130, 144, 0}, {-35, 100, 0}, 7);
    s.limb({{{0, 146, 1}, 5.4}, {{0, 156, 0}, 4.9}});
    s.head({0, 166, -1}, {8.2, 10.6}, false);
    // Left arm akimbo: the elbow well out, the hand on the hip.
    s.limb({{{-22, 142, 0}, 8.4},
            {{-28, 130, 1}, 6.8},
            {{-34, 117, 2}, 4.8},
            {{-27, 106, -3}, 5.4},
            {{-19, 98, -7}, 3.6},
            {{-15, 96, -8}, 4}});
    // Right arm raised, its hand round the neck of the jar that lies on the shoulder.
    s.held({40, 136, 8}, {12, 190, 8}, amphora(m), 48);
    s.limb({{{22, 142, 0}, 8.4},
            {{29, 151, -3}, 6.8},
            {{34, 160, -5}, 4.8},
            {{29, 170, -5}, 5.4},
            {{21, 179, -3}, 3.6},
            {{16, 182, -2}, 4}});
    return s.done();
}

Node robedFigure(int pose, double yaw, const Material& m) {
    Sculptor s({yaw}, m);
    const std::vector<Section> robe{{0, 0, -1, 25, 17},    {30, 0, -1, 20, 14},   {70, 0, 0, 16.5, 11.5},
                                    {100, 0, 0, 14, 10},   {120, 0, 0, 16, 10.5}, {136, 0, 0, 17.5, 10},
                                    {142, 0, .5, 14, 8.5}, {147, 0, 1, 6, 5.5}};
    std::vector<Fold> folds;
    for (double degrees = -170; degrees < 180; degrees += 18)
        folds.push_back({degrees, 2, 96, -degrees * .08, 1.1});
    folds.push_back({-160, 100, 100, 320, 1.8}); // girdle
    folds.push_back({-140, 118, 138, 30, .9});
    folds.push_back({-40, 118, 138, -30, .9});
    s.loft(robe, folds);
    // A mantle drawn across the breast from one shoulder to the other hip breaks the robe's long column.
    s.band(robe, {-150, 136, 0}, {-30, 92, 0}, 10);
    s.head({0, 158, -1}, {7.6, 10}, true);
    const double side = pose == 1 ? 1 : -1;
    // The arm that holds nothing hangs in the robe's folds.
    s.limb({{{-18 * side, 138, 0}, 6},
            {{-21 * side, 116, 0}, 5},
            {{-20 * side, 94, -2}, 4},
            {{-18 * side, 84, -3}, 3.2}});
    switch (pose % 3) {
    case 0: // a pitcher on the hip
        s.limb({{{18, 138, 0}, 6}, {{22, 118, -1}, 5}, {{24, 100, -4}, 4}, {{22, 92, -8}, 3.4}});
        s.held({24, 62, -12}, {24, 106, -12}, pitcher(m), 44);
        break;
    case 1: // a shell raised before her
        s.limb({{{-18, 138, 0}, 6}, {{-22, 122, -6}, 5}, {{-16, 118, -16}, 4}, {{-6, 124, -20}, 3.4}});
        s.held({-16, 122, -22}, {14, 126, -22}, shell(m), 30);
        break;
    default: // leaning on an oar
        s.limb({{{18, 138, 0}, 6}, {{24, 122, -2}, 5}, {{26, 108, -8}, 4}, {{26, 104, -10}, 3.4}});
        s.held({27, -2, -10}, {27, 190, -10}, oar(m), 190);
        break;
    }
    return s.done();
}

} // namespace level2::art::court
