// Close-up a29: the crate nailed shut at the foot of the beam's pedestal. The crowbar bites under each lid
// board in turn and levers it up off its nails; the boards are thrown down beside the crate, a tap pushes the
// straw aside, and a lens lies in it.
#include "art/level2/items/draw.h"
#include "art/level2/items/items.h"
#include "art/level2/lamp_room/lamp_room.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level2::art::lamp_room {
namespace {

constexpr Camera near{.vanishingPoint = {640, -50}, .focalLength = 900, .eyeHeight = 120};
constexpr double half = 38, height = 42, front = 150, depth = 76, board = depth / 4;
constexpr double columnZ = 330, columnRadius = 62;
// The crowbar levers on frames 30, 62, 113 and 165, where its sound is cued; the labels keep clear of them.
constexpr int levers[] = {30, 62, 113, 165};
constexpr int boardsUp = 190, strawAside = 204;

Position plus(Position a, Position b, double times = 1) {
    return {a.x + b.x * times, a.y + b.y * times, a.z + b.z * times};
}

/// The four corners of lid board `index`, lifted by `lift` (0 to 1) about its back edge, then thrown by
/// `thrown` (0 to 1) down to lean on the crate's left side.
std::vector<Position> boardCorners(int index, double lift, double thrown) {
    const double z0 = front + board * index, z1 = z0 + board - .6;
    const double angle = 42 * lift;
    const double frontY = height + board * sine(angle), frontZ = z1 - board * cosine(angle);
    const std::vector<Position> lying{
        {-half, frontY, frontZ}, {half, frontY, frontZ}, {half, height, z1}, {-half, height, z1}};
    // Leaning upright beside the crate, one behind the other.
    const double lean = front + 12 + index * 12, x = -half - 4 - index * 3;
    const std::vector<Position> leaning{{x - 6, 0, lean},
                                        {x - 10, 2 * half, lean + 4},
                                        {x - 10 + board * .3, 2 * half, lean + board},
                                        {x, 0, lean + board}};
    std::vector<Position> corners;
    for (int i = 0; i < 4; ++i) {
        const double arc = sine(180 * thrown) * 30;
        corners.push_back(plus(plus(lying[i], plus(leaning[i], lying[i], -1), thrown), {0, arc, 0}));
    }
    return corners;
}

std::vector<Point> projected(const std::vector<Position>& corners) {
    std::vector<Point> points;
    for (const Position& corner : corners)
        points.push_back(near(corner));
    return points;
}

/// A pine board: grain along it, a stencilled band half worn away, and two nails at each end.
Node lidBoard(int index, double lift, double thrown) {
    Random random("a29 board " + std::to_string(index));
    const auto corners = projected(boardCorners(index, lift, thrown));
    const Path top = polygon(corners);
    const Colour pine = tone("#8a7048", random.spread(.08));
    Node grain;
    for (int i = 0; i < 6; ++i) {
        const double share = random.between(.1, .9);
        grain += line(segment(between(corners[0], corners[3], share), between(corners[1], corners[2], share)),
                      tone(pine, -.35), random.between(.6, 1.4));
    }
    Node nails;
    for (double end : {.08, .92})
        for (double across : {.3, .7}) {
            const Point head =
                between(between(corners[0], corners[1], end), between(corners[3], corners[2], end), across);
            // The nail's shank shows under a lifted board, bent where it pulled free.
            if (lift > 0 && thrown < .5)
                nails += line(segment(head, head + Point{0, 34 * lift}), "#6a6a72", 2.6);
            nails += dot(head, 3.4, ball("#6a6a72"));
        }
    // The board's front edge, its end grain dark.
    const Point drop{0, 10};
    const Node edge =
        fill(polygon({corners[0], corners[1], corners[1] + drop, corners[0] + drop}), "#4a3420");
    // Once it leans on the crate its foot stands on the plates.
    const Node foot = contactShadow({28, 6}).at(between(corners[0], corners[3])).opacity(thrown);
    return {foot,
            edge,
            fill(top, linear({{0, tone(pine, .2)}, {1, tone(pine, -.2)}}, {.2, 1})),
            Node{grain}.clipped(top).opacity(.7),
            line(top, "#3a2814", 1.4),
            nails};
}

/// The diagonal brace across the front: a board of its own, nailed on, its edges in shadow.
Node brace(Rect face) {
    const Point from = face.point(.05, .08), to = face.point(.95, .92);
    const Node nails{dot(from + Point{14, 6}, 3, ball("#6a6a72")),
                     dot(to + Point{-14, -6}, 3, ball("#6a6a72"))};
    return Node{line(segment(from, to), "#2a1a0c", 30).opacity(.6).at(3, 5),
                line(segment(from, to), "#6a5034", 26).filtered(lyingWood()),
                line(segment(from + Point{0, -12}, to + Point{0, -12}), "#a08a64", 1.4).opacity(.6), nails};
}

/// An iron corner cap, as the room shows on the crate: an angle plate folded over the corner at `at`, its
/// arms reaching in along `inwards`, nailed thrice, rusted at its edges and casting a little shadow.
Node ironCorner(Point at, Point inwards) {
    const double arm = 58, width = 20;
    const Point x{inwards.x, 0}, y{0, inwards.y};
    const Path plate = polygon({at, at + x * arm, at + x * arm + y * width, at + x * width + y * width,
                                at + x * width + y * arm, at + y * arm});
    Node cap{fill(plate, kit::face("#3a3e48")), line(plate, items::rustRed, 2.5).opacity(.6),
             line(segment(at + x * 2 + y * 2, at + x * (arm - 2) + y * 2), "#9aa2b0", 1.4).opacity(.6)};
    for (Point nail : {at + (x + y) * 10, at + x * (arm - 10) + y * 10, at + y * (arm - 10) + x * 10})
        cap += Node{dot(nail + Point{1, 1.5}, 3.4, "#0a0a10").opacity(.6), dot(nail, 3, ball("#8a909c"))};
    return Node{fill(plate, "#0a0806").filtered(blur(3)).opacity(.5).at(3, 5), cap};
}

/// The crate's sides, boards and iron straps; its lid is drawn separately.
Node crateBody() {
    Random random("a29 body");
    const Point a = near({-half, height, front}), b = near({half, 0, front});
    const Rect face{a.x, a.y, b.x - a.x, b.y - a.y};
    Node boards;
    for (int i = 0; i < 3; ++i)
        boards +=
            block({face.x, face.y + face.height * i / 3, face.width, face.height / 3 - 2}, "#7a6040", 1.2);
    const Node wear = scuffs(random, face, {.count = 40, .length = 26, .width = 1});
    // The water board's mark, stencilled and worn: a ring of rings.
    const Point mark = face.point(.68, .5);
    Node stencil;
    for (double r : {10.0, 22.0, 34.0})
        stencil += ovalLine(mark, {r, r * .9}, "#2a1a10", 4).dashed({14, 5});
    Node body{contactShadow({320, 30}).at(between(near({-half, 0, front}), near({half, 0, front}))),
              near.recedingFaces({-half, half, 0, height, front, front + depth}, "#54402a"),
              Node{boards}.filtered(lyingWood()),
              wear.opacity(.5),
              stencil.opacity(.55),
              brace(face)};
    for (double share : {.06, .94})
        body += Node{
            rect({face.point(share, 0).x - 8, face.y - 2, 16, face.height + 2}, kit::face("#30343e")),
            dot(face.point(share, .2), 3, ball("#7a808c")), dot(face.point(share, .8), 3, ball("#7a808c"))};
    for (double u : {0.0, 1.0})
        for (double v : {0.0, 1.0})
            body += ironCorner(face.point(u, v), {u ? -1.0 : 1.0, v ? -1.0 : 1.0});
    return body;
}

/// The inside, once boards are off: the crate's dark walls and the straw packed in it, parted by `aside`.
Node straw(double aside) {
    Random random("a29 straw");
    const Plane top = near.level(height - 4);
    const Path mouth = near.level(height)(Path(Rect{-half + 2, front + 2, 2 * half - 4, depth - 4}));
    Node stalks;
    for (int i = 0; i < 560; ++i) {
        double x = random.spread(half - 3);
        const double z = random.between(front + 3, front + depth - 3);
        // Pushed out to the sides from the middle, where the lens lies.
        x += (x < 0 ? -1 : 1) * aside * 15 * std::max(0.0, 1 - std::abs(x) / half);
        const Point p = top({std::clamp(x, 3 - half, half - 3), z});
        const double turn = random.between(-40, 40);
        stalks += line(segment(p, p + polar({random.between(10, 26)}, turn)),
                       random.chance(.3) ? Colour("#f0d890") : Colour("#c8a050"), random.between(1, 2.2));
    }
    return Node{fill(mouth, "#1a120a"),
                fill(near.level(height - 14)(Path(Rect{-half, front, 2 * half, depth})), "#3a2c1a"),
                stalks.filtered(castShadow({.offset = {2, 3}, .softness = 1.5, .strength = .6}))}
        .clipped(mouth);
}

Point lensPlace() {
    return near({0, height - 6, front + depth / 2});
}

/// The signal lens as the inventory draws it, large: its glass cut in concentric prism rings.
Node lensInStraw() {
    const Node lens = items::lens().scaled(2.4);
    Node rings;
    for (double r : {18.0, 34.0, 50.0, 66.0})
        rings += ovalLine({0, 1}, {r, r * .62}, "#e8f8ff", 1.4).opacity(.5);
    return Node{lens, rings}
        .filtered(castShadow({.offset = {6, 8}, .softness = 4, .strength = .7}))
        .at(lensPlace());
}

/// Behind the crate: the pedestal's cast iron foot, and the glazing far off beyond it.
Node behind(const Node& floor) {
    const Point foot = near({20, 0, columnZ});
    const double across = columnRadius * near.focalLength / columnZ;
    const Rect column{foot.x - across, 84, 2 * across, foot.y - 84};
    // Round cast iron lit from the left; its plinth's copper band bows towards the eye.
    const double plinthTop = foot.y - 56;
    Node pedestal{
        rect(column, linear({{0, "#0e1018"},
                             {.1, "#5a6888"},
                             {.25, "#7a88a8"},
                             {.4, "#3e4860"},
                             {.75, "#1a1e2a"},
                             {1, "#08090e"}},
                            rightwards)),
        fill(Path(Point{column.x - 16, plinthTop})
                 .curveTo({foot.x, plinthTop + 26}, {column.right() + 16, plinthTop})
                 .lineTo({column.right() + 16, foot.y + 20})
                 .lineTo({column.x - 16, foot.y + 20})
                 .close(),
             linear({{0, "#0e1018"}, {.1, "#6a78a0"}, {.3, "#4a5672"}, {1, "#0a0c12"}}, rightwards)),
        line(Path(Point{column.x - 16, plinthTop})
                 .curveTo({foot.x, plinthTop + 26}, {column.right() + 16, plinthTop}),
             metal(copper), 7)};
    // The cupboard door in the pedestal's front, shut, its rings cast like the lens's.
    const Rect door{foot.x - 74, 84, 148, plinthTop - 94};
    pedestal += rect(door, linear({{0, "#6a7896"}, {1, "#2a303c"}}, {1, 1}), 4).stroked("#0a0c12", 2);
    for (double r : {22.0, 40.0, 58.0})
        pedestal += ovalLine({door.centre().x, door.y + 60}, {r}, "#9aa4bc", 1.6).opacity(.7);
    pedestal += dot({door.right() - 14, door.y + 60}, 5, ball(copper));
    const Node far{nightThroughGlass({170, 84, 920, 140}), upstand({170, 224, 920, 120}, 300, "a29 far")};
    return {far.filtered(blur(5)), floor,
            pedestal.filtered(grain({.frequency = {.05, .05}, .strength = .15}))};
}

Node lightMap() {
    const std::vector<Point> patch{{170, 84}, {700, 84}, {1090, 600}, {1090, 694}, {170, 694}};
    return {rect(stage, "#1e2850"), glow({380, 260}, {520, 420}, "#4a5c98", .9),
            moonBars(patch, 420, 70, {.5, 1}).opacity(.6).screened(),
            // The keeper's lantern on his stool, behind and to the left: warm on the lid's far boards.
            glow({300, 200}, {460, 300}, "#f09048", 1).screened(),
            // The crate's shadow, thrown away from the moon across the plates.
            fill(polygon({near({half, 0, front}), near({half, 0, front + depth}),
                          near({half + 70, 0, front + depth + 30}), near({half + 60, 0, front + 10})}),
                 "#05081a")
                .filtered(blur(6))
                .opacity(.7),
            glow({1020, 420}, {240, 320}, "#06081a", .5), vignette(closeUp, .75)};
}

/// How far board `index` is lifted and thrown at a frame.
Node lidAt(double frame) {
    Node lid;
    for (int index = 0; index < 4; ++index) {
        const double lift = std::clamp((frame - levers[index]) / 8, 0.0, 1.0);
        const double thrown = std::clamp((frame - levers[index] - 10) / 12, 0.0, 1.0);
        lid += lidBoard(index, smooth(lift), smooth(thrown));
    }
    return lid;
}

/// The crowbar with its chisel under the front edge of board `index`, its handle `down` (0 raised, 1
/// levered).
Node crowbarAt(int index, double down, double away = 0) {
    // The chisel end rises with the board it prises up.
    const Point bite = near(
        {12, height + board * sine(42 * down) * .8, front + board * index + board * (1 - cosine(42 * down))});
    const Node bar = crowbarBar(520).rotated(48 + 26 * down).at(bite + Point{360 * away, 120 * away});
    return bar.filtered(castShadow({.offset = {22, 12}, .softness = 5, .strength = .7}));
}

/// Before each lever the bar is pushed in under the next board; it goes after the last.
Node crowbarFor(double frame) {
    for (int index = 3; index >= 0; --index) {
        const double start = index == 0 ? 2 : levers[index - 1] + 12;
        if (frame < start)
            continue;
        if (frame <= levers[index])
            return crowbarAt(index, 0, 1 - smooth(std::clamp((frame - start) / 12, 0.0, 1.0)));
        const double down = smooth(std::clamp((frame - levers[index]) / 8, 0.0, 1.0));
        if (index < 3 || frame < levers[3] + 10)
            return crowbarAt(index, down);
        return crowbarAt(index, 1, smooth(std::clamp((frame - levers[3] - 10) / 14, 0.0, 1.0)));
    }
    return {};
}

Symbol stages(const View& view) {
    Symbol clip(strawAside);
    clip.label("a1", 1).label("a2", boardsUp).label("a3", strawAside);
    clip.add(view.sprite({straw(0), lidAt(0)})).frame(1);
    // Each stretch between two levers is drawn a few times: the bar comes in, bites, and the board flies.
    int first = 2;
    for (int index = 0; index < 4; ++index) {
        const int last = index < 3 ? levers[index + 1] - 1 : boardsUp - 1;
        clip.flipbook(first, last, 9, [&](double share) {
            const double frame = first + share * (last - first);
            return view.sprite({straw(0), lidAt(frame), crowbarFor(frame)});
        });
        first = last + 1;
    }
    clip.add(view.sprite({straw(0), lidAt(boardsUp)})).frame(boardsUp);
    clip.flipbook(boardsUp + 1, strawAside - 1, 5, [&](double share) {
        return view.sprite({straw(smooth(share)), lidAt(boardsUp)});
    });
    clip.add(view.sprite({straw(1), lidAt(boardsUp)})).frame(strawAside);
    const Point lens = lensPlace();
    clip.add("obj29", view.thing(lensInStraw(), {lens.x - 110, lens.y - 80, 220, 160})).frame(strawAside);

    const Point a = near({-half, height, front + depth}), b = near({half, 0, front});
    const Rect lid{b.x - (b.x - a.x) * 1.0 - 20, a.y - 10, (b.x - a.x) + 40,
                   near({0, height, front}).y - a.y + 30};
    addLockedSpot(clip, 1, lid, near({half - 6, height, front + 4}));
    clip.touch(lid).frame(boardsUp);
    return clip;
}

Symbol crateCloseUp() {
    const View view{lightMap()};
    const Plane ground = near.level(0);
    Symbol panel;
    panel.add(
        view.backdrop(Node{behind(ringPlates(ground, {-200, 110, 400, 250}, 96, "a29 plates")), crateBody()},
                      nightAir({170, 90, 560, 400}, "a29 air")));
    panel.add("mc29", stages(view));
    return panel;
}

const Export a29("VRN_2", "a29", crateCloseUp);

} // namespace
} // namespace level2::art::lamp_room
