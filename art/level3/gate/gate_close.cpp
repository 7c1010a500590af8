// The great gate, close (a19), face-on: the seal goes into the empty socket where the leaves meet, turns a
// quarter and locks, and its face slides apart on a square stone board, the block lock. Once that is solved,
// the three stone bolts across the leaves draw back one after another.
#include "art/level3/gate/gate.h"
#include "art/level_kit/movement.h"

namespace level3::art::gate {
namespace {

// The seal is set by frame 6, turns by 11 and clicks home on 12; its face has parted by 20.
constexpr int arrives = 6, turnedHome = 11, click = 12, parted = 20, unbolted = 35;
constexpr double zoom = 2.3;

Shot gateShot() {
    return {camera({0, socketHeight, wallZ}), zoom};
}

double scale() {
    return camera.focalLength / wallZ * zoom;
}

/// A point of the gate's face, in centimetres from the leaves' meeting at the foot, on the stage.
Point onGate(Point local) {
    return enlarged(camera({local.x, -local.y, wallZ}), gateShot());
}

Point socketPoint() {
    return onGate({0, -socketHeight});
}

/// The two leaves face-on, with the bolts drawn back by 0 to 3.
Node leaves(double boltsDrawn) {
    Node both;
    for (double side : {-1.0, 1.0})
        both += gateLeafFace(side, false, boltsDrawn).at(side < 0 ? -gateHalf : gateHalf, 0);
    const Node seam = line(segment({0, -gateHeight}, {0, 0}), "#141a20", 2.4);
    return Node{both, seam}.scaled(scale()).at(onGate({0, 0}));
}

/// The frame round the leaves: the pillars' inner edges and the lintel, as the room shows them.
Node surround() {
    const Shot s = gateShot();
    return enlarged(Node{backWall(), gateFrame()}, s);
}

/// The board under the seal's face: six by six cells cut in a square of grey stone, the blocks in their
/// stones, seen small.
Node board(double share) {
    const double side = socketRadius * 1.7 * scale(), cell = side / 6;
    const Rect square{-side / 2, -side / 2, side, side};
    Node face{rect(square.inset(-4), "#20262c", 3),
              rect(square, linear({{0, "#8a949e"}, {1, "#5e6872"}}, {1, 1}), 2)};
    Path grid;
    for (int i = 1; i < 6; ++i) {
        grid += segment({square.x + i * cell, square.y}, {square.x + i * cell, square.bottom()});
        grid += segment({square.x, square.y + i * cell}, {square.right(), square.y + i * cell});
    }
    face += line(grid, "#3a424a", 1.2);
    const auto cellAt = [&](int x, int y) {
        return Rect{square.x + x * cell + 1.5, square.y + y * cell + 1.5, cell - 3, cell - 3};
    };
    for (const auto& [x, y] : {std::pair{2, 2}, {3, 2}, {3, 4}, {4, 4}})
        face += rect(cellAt(x, y), "#3a424c", 1);
    face += rect(cellAt(5, 5), "#4a7a5a", 1);
    for (const auto& [x, y] : {std::pair{4, 1}, {4, 2}, {5, 2}})
        face += rect(cellAt(x, y), "#a05a40", 1);
    for (const auto& [x, y] : {std::pair{4, 0}, {5, 0}, {5, 1}})
        face += rect(cellAt(x, y), "#5a6a8a", 1);
    // It rises a little out of the socket as the face parts.
    return Node{face}
        .scaled(.9 + .1 * share)
        .filtered(castShadow({.offset = {2, 4}, .softness = 3, .strength = .6}));
}

/// The seal: a stone disc in a bronze rim, carved with a sun's face of short rays. `apart` slides its two
/// halves away from each other.
Node seal(double degrees, double apart) {
    const double r = socketRadius * scale();
    Node disc{dot({}, r, metal(bronze, downwards)),
              dot({}, r * .86, linear({{0, "#a4a092"}, {1, "#7a766a"}}, {1, 1})),
              sunburst(r * .34, r * .78, 16, "#8e8a7c"), dot({}, r * .32, "#98948a")};
    // The sun's face: two almond eyes and a quiet mouth.
    disc += Node{fill(Path("M-9 -3 C-6 -7 -2 -7 0 -3 C-2 -1 -6 -1 -9 -3Z"), "#4a463c").at(-2, 0),
                 fill(Path("M9 -3 C6 -7 2 -7 0 -3 C2 -1 6 -1 9 -3Z"), "#4a463c").at(2, 0),
                 line(Path("M-5 6 C-2 8 2 8 5 6"), "#4a463c", 1.4)}
                .scaled(r / 40);
    const Node turned = disc.rotated(degrees);
    if (apart <= 0)
        return turned.filtered(castShadow({.offset = {2, 4}, .softness = 3, .strength = .6}));
    const double shift = apart * r * 1.2;
    return Node{turned.clipped(Path(Rect{-2 * r, -2 * r, 2 * r, 4 * r})).at(-shift, 0),
                turned.clipped(Path(Rect{0, -2 * r, 2 * r, 4 * r})).at(shift, 0)}
        .filtered(castShadow({.offset = {2, 4}, .softness = 3, .strength = .6}));
}

Symbol stages(const View& view) {
    Symbol clip(unbolted);
    clip.label("a1", 1).label("p1", click).label("a2", parted).label("a3", unbolted);
    clip.add(view.backdrop({gardenBehind(gateShot(), 4), surround()}, closeAir("gate air")));
    const Point socket = socketPoint();
    clip.add(view.sprite(leaves(0))).until(parted);
    // Solved, the bolts draw back one after another.
    clip.flipbook(parted + 1, unbolted - 1, 9, [&](double share) { return view.sprite(leaves(3 * share)); });
    clip.add(view.sprite(leaves(3))).frame(unbolted);
    // The seal comes to the socket and goes in.
    clip.flipbook(2, arrives, 4, [&](double share) {
        const double s = smooth(share);
        return view.sprite(seal(-90, 0).scaled(1.5 - .5 * s).at(socket + Point{120 * (1 - s), 60 * (1 - s)}));
    });
    // It turns a quarter and locks.
    clip.flipbook(arrives + 1, turnedHome, 4,
                  [&](double share) { return view.sprite(seal(-90 + 90 * smooth(share), 0).at(socket)); });
    clip.add(view.sprite(seal(0, 0).at(socket))).frame(click);
    // Its face slides apart on the board.
    clip.flipbook(click + 1, parted - 1, 5, [&](double share) {
        return view.sprite(Node{board(share).at(socket), seal(0, smooth(share)).at(socket)});
    });
    clip.add(view.sprite(Node{board(1).at(socket), seal(0, 1).at(socket)})).from(parted);
    const double side = socketRadius * 1.7 * scale();
    clip.add("zoom52", touchArea({socket.x - std::max(side, 100.0) / 2, socket.y - std::max(side, 100.0) / 2,
                                  std::max(side, 100.0), std::max(side, 100.0)}))
        .frame(parted);
    addLockedSpot(clip, 1, {socket.x - 70, socket.y - 70, 140, 140}, socket);
    return clip;
}

Symbol gateCloseUp() {
    const View view = closeUpView(gateShot());
    Symbol panel;
    panel.add("mc19", stages(view));
    return panel;
}

const Export a19("VRN_3", "a19", gateCloseUp);

} // namespace
} // namespace level3::art::gate
