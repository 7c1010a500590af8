// The wall of beasts (zoom51), face-on in the hall's reflected light: sixteen sandstone tiles in four rows,
// each carved with one beast, under a lintel of four shut stone eyes. The light comes up off the sunlit floor
// before the altar, so the lower edges of every carving catch it and the lintel stands in umber shade.
#include "art/level3/puzzles/puzzles.h"
#include "art/level_kit/view.h"
#include "levels/level3/answers.h"

#include <string>

namespace level3::art::puzzles {
namespace {

using namespace kit;

constexpr double pitch = 124, tileSize = 116;
constexpr Point gridMiddle{640, 426};
constexpr double lintelY = 112;
constexpr Colour sandstone = "#a45e46", umber = "#4a2c1e", boneWhite = "#e8dcc4", ochre = "#b8321c",
                 ivy = "#2c3a22";

Point tilePlace(int tile) {
    return gridMiddle + Point{pitch * ((tile - 1) % 4 - 1.5), pitch * ((tile - 1) / 4 - 1.5)};
}

Point eyePlace(int eye) {
    return {gridMiddle.x + pitch * (eye - 2.5), lintelY};
}

// ---- The beasts: a solid silhouette and the lines cut into it

struct Carving {
    Node solid;   ///< In the paint given; raised from the tile's face.
    Path incised; ///< Cut lines within it: eyes, feathers, ribs of a shell.
};

Node part(const char* outline, const Paint& paint) {
    return fill(Path(outline), paint);
}

Node limb(const char* course, const Paint& paint, double width) {
    return line(Path(course), paint, width);
}

Carving owlSpread(const Paint& p) {
    return {
        {part("M-9 -4 C-22 -20 -40 -18 -48 -4 L-42 -2 L-46 6 L-38 6 L-40 14 L-31 12 L-30 20 L-22 16 "
              "L-18 24 L-10 14Z",
              p),
         part("M9 -4 C22 -20 40 -18 48 -4 L42 -2 L46 6 L38 6 L40 14 L31 12 L30 20 L22 16 L18 24 L10 14Z", p),
         oval({0, 10}, {15, 24}, p), oval({0, -18}, {14, 12}, p),
         part("M-13 -24 L-12 -36 L-5 -27Z M13 -24 L12 -36 L5 -27Z", p),
         part("M-8 33 L-10 42 L-4 38 L-2 42 L0 34Z M8 33 L10 42 L4 38 L2 42 L0 34Z", p)},
        Path("M-5 -18 m-4 0 a4 4 0 1 0 8 0 a4 4 0 1 0 -8 0 M5 -18 m-4 0 a4 4 0 1 0 8 0 a4 4 0 1 0 -8 0 "
             "M0 -14 L-2 -9 L0 -7 L2 -9Z M-7 4 C-3 8 3 8 7 4 M-8 14 C-3 18 3 18 8 14 M-7 24 C-3 27 3 27 7 24 "
             "M-38 2 L-16 4 M-34 10 L-14 10 M38 2 L16 4 M34 10 L14 10")};
}

Carving owlFolded(const Paint& p) {
    return {{oval({0, 10}, {21, 28}, p), oval({0, -20}, {15, 13}, p),
             part("M-14 -26 L-13 -38 L-5 -29Z M14 -26 L13 -38 L5 -29Z", p),
             part("M-8 36 L-10 44 L-4 40 L-2 44 L0 37Z M8 36 L10 44 L4 40 L2 44 L0 37Z", p)},
            Path("M-5 -20 m-4 0 a4 4 0 1 0 8 0 a4 4 0 1 0 -8 0 M5 -20 m-4 0 a4 4 0 1 0 8 0 a4 4 0 1 0 -8 0 "
                 "M0 -16 L-2 -11 L0 -9 L2 -11Z M-19 -2 C-10 6 -8 22 -10 34 M19 -2 C10 6 8 22 10 34 "
                 "M-16 6 L-12 12 M-15 16 L-11 22 M16 6 L12 12 M15 16 L11 22")};
}

Carving bat(const Paint& p) {
    return {
        {part(
             "M-6 -6 C-20 -22 -38 -20 -48 -10 C-42 -2 -42 6 -44 12 C-36 6 -30 8 -28 16 C-22 10 -16 12 -12 18 "
             "C-10 10 -8 4 -6 2Z",
             p),
         part(
             "M6 -6 C20 -22 38 -20 48 -10 C42 -2 42 6 44 12 C36 6 30 8 28 16 C22 10 16 12 12 18 C10 10 8 4 6 "
             "2Z",
             p),
         oval({0, 4}, {8, 16}, p), oval({0, -14}, {8, 7}, p),
         part("M-7 -17 L-9 -28 L-2 -19Z M7 -17 L9 -28 L2 -19Z", p),
         part("M-3 18 L-5 26 L-1 22Z M3 18 L5 26 L1 22Z", p)},
        Path("M-3 -15 m-1.6 0 a1.6 1.6 0 1 0 3.2 0 a1.6 1.6 0 1 0 -3.2 0 M3 -15 m-1.6 0 a1.6 1.6 0 1 0 3.2 0 "
             "a1.6 1.6 0 1 0 -3.2 0 M-8 -4 L-44 -10 M-9 0 L-42 8 M-10 4 L-28 14 M8 -4 L44 -10 M9 0 L42 8 "
             "M10 4 L28 14")};
}

/// A deer seen from the side, facing right, with whatever its head carries.
Carving deer(const Paint& p, const char* head, double headWidth, bool ears) {
    Node solid{part("M-34 -2 C-30 -12 -10 -12 12 -10 C18 -12 22 -20 24 -28 L32 -30 C36 -26 42 -22 42 -18 "
                    "L36 -14 C32 -14 30 -10 26 0 C24 8 20 12 14 12 C0 14 -20 14 -30 10 C-38 8 -38 2 -34 -2Z",
                    p),
               limb("M-26 8 L-30 24 L-28 40 M-18 10 L-16 26 L-18 40 M12 10 L8 26 L10 40 M18 8 L22 24 L20 40",
                    p, 4.6),
               part("M-35 -2 L-42 -8 L-38 2Z", p)};
    if (ears)
        solid += part("M26 -28 L18 -40 L30 -32Z", p);
    if (head)
        solid += limb(head, p, headWidth);
    return {solid,
            Path("M34 -24 m-1.6 0 a1.6 1.6 0 1 0 3.2 0 a1.6 1.6 0 1 0 -3.2 0 M-24 -4 C-12 -2 0 -2 10 -6 "
                 "M16 -4 C18 0 18 6 14 10")};
}

Carving stag(const Paint& p) {
    return deer(p,
                "M28 -30 C26 -40 20 -46 12 -50 M22 -42 L14 -38 M18 -46 L17 -52 M32 -30 C36 -40 40 -46 46 -50 "
                "M38 -42 L46 -40 M42 -47 L45 -52",
                3.2, true);
}

Carving youngStag(const Paint& p) {
    return deer(p, "M28 -30 L25 -41 M32 -30 L35 -41", 3.2, true);
}

Carving doe(const Paint& p) {
    Carving drawn = deer(p, nullptr, 0, true);
    drawn.solid += part("M31 -30 L36 -42 L37 -30Z", p);
    return drawn;
}

/// A heavy beast low on its legs, facing right: a boar or a badger by its snout and its back.
Carving boar(const Paint& p, bool tusks) {
    Node solid{
        part("M-40 4 C-42 -10 -30 -22 -14 -24 L-10 -30 L-6 -24 L-2 -31 L2 -24 L6 -30 L10 -23 C20 -22 28 "
             "-16 34 -8 L46 -2 L46 6 L36 8 C30 14 20 16 10 16 C-6 18 -26 18 -36 12Z",
             p),
        limb("M-30 12 L-32 34 M-18 14 L-16 34 M18 14 L16 34 M28 12 L30 34", p, 6),
        part("M-41 0 C-48 -2 -50 6 -46 10 L-42 6Z", p), part("M20 -20 L18 -30 L26 -22Z", p)};
    if (tusks)
        solid += {limb("M38 6 C46 4 50 -6 46 -18", p, 4.2), limb("M32 8 C38 6 42 0 40 -10", p, 3.2)};
    return {solid, Path("M28 -12 m-1.8 0 a1.8 1.8 0 1 0 3.6 0 a1.8 1.8 0 1 0 -3.6 0 M44 0 L44 4 M-20 -16 "
                        "C-6 -14 8 -14 18 -12 M-24 0 L-20 6 M-12 2 L-8 8 M0 2 L4 8")};
}

Carving badger(const Paint& p) {
    return {
        {part("M-44 8 C-46 -4 -34 -14 -14 -14 C4 -16 20 -14 30 -8 L46 0 L44 6 L32 10 C20 14 0 16 -20 16 "
              "C-34 16 -42 14 -44 8Z",
              p),
         limb("M-32 12 L-34 30 M-22 14 L-20 30 M16 12 L14 30 M26 10 L28 30", p, 6.4),
         part("M-44 6 L-50 10 L-44 12Z", p), part("M22 -12 L20 -18 L27 -13Z", p)},
        Path("M24 -8 C32 -6 38 -4 44 2 M24 -2 C32 0 38 2 42 4 M30 -4 m-1.6 0 a1.6 1.6 0 1 0 3.2 0 a1.6 1.6 "
             "0 1 0 -3.2 0 M-30 -4 C-14 -6 4 -6 20 -6 M-34 4 L-30 8 M-24 6 L-20 10")};
}

Carving coiledSnake(const Paint& p) {
    return {
        {limb("M-2 4 C-2 -6 14 -6 14 4 C14 18 -12 18 -14 4 C-16 -14 8 -22 22 -10 C36 4 26 30 2 32 C-22 34 "
              "-36 16 -34 -4 C-32 -20 -20 -30 -8 -32",
              p, 8.5),
         part("M-8 -28 C-10 -38 -2 -46 8 -44 C14 -42 16 -36 10 -32 C4 -30 -2 -30 -8 -28Z", p)},
        Path(
            "M4 -40 m-1.6 0 a1.6 1.6 0 1 0 3.2 0 a1.6 1.6 0 1 0 -3.2 0 M10 -38 L16 -40 L14 -36 M-30 6 L-26 6 "
            "M-22 22 L-19 20 M-4 29 L-4 25 M18 22 L15 20 M26 2 L22 3 M18 -12 L15 -9 M0 -18 L1 -14")};
}

/// Laid out along the diagonal, its body tapering from the head to a fine tail.
Carving straightSnake(const Paint& p) {
    return {
        {part("M-46 36 C-30 26 -10 12 10 -2 C18 -8 24 -12 28 -16 C30 -24 40 -30 47 -24 C52 -18 46 -10 38 -10 "
              "C32 -8 26 -4 18 4 C0 18 -24 30 -46 36Z",
              p)},
        Path("M40 -22 m-1.8 0 a1.8 1.8 0 1 0 3.6 0 a1.8 1.8 0 1 0 -3.6 0 M48 -18 L55 -19 L52 -15 "
             "M-30 27 L-28 31 M-20 20 L-17 25 M-10 13 L-7 18 M0 6 L3 11 M10 -1 L13 4 M19 -7 L22 -2")};
}

/// The whorl cut into the snail's shell, winding out from its middle three times.
Path shellSpiral() {
    Path whorl(Point{-4, -4});
    for (int k = 1; k <= 72; ++k) {
        const double turn = k / 24.0;
        whorl.lineTo(Point{-4, -4} + polar({2 + 7 * turn}, 200 + 360 * turn));
    }
    return whorl;
}

Carving snail(const Paint& p) {
    return {
        {dot({-4, -4}, 26, p),
         part("M-34 20 C-20 16 10 16 28 18 C36 12 38 2 40 -4 L44 -2 C44 8 42 18 36 24 C20 28 -10 28 -34 26Z",
              p),
         limb("M38 -2 L36 -18 M42 -2 L46 -16", p, 2.6), dot({36, -19}, 3, p), dot({46, -17}, 3, p)},
        shellSpiral()};
}

Carving carvingOf(int beast, const Paint& paint) {
    switch (beast) {
    case 1:
        return owlSpread(paint);
    case 2:
        return stag(paint);
    case 3:
        return boar(paint, true);
    case 4:
        return coiledSnake(paint);
    case 5:
        return owlFolded(paint);
    case 6:
        return bat(paint);
    case 7:
        return boar(paint, false);
    case 8:
        return youngStag(paint);
    case 9:
        return straightSnake(paint);
    case 10:
        return doe(paint);
    case 11:
        return badger(paint);
    default:
        return snail(paint);
    }
}

/// The carving in low relief on the tile's face: light from below catches its lower edges, and its shadow
/// falls upward onto the face. Every groove cut in it has a lit lower lip and a shadowed upper one.
Node carved(int beast, Colour stone, bool ochred) {
    const Colour body = ochred ? tone(mix(stone, ochre, .72), .08) : tone(stone, .02);
    const Carving lit = carvingOf(beast, tone(stone, .38));
    const Carving dark = carvingOf(beast, tone(stone, -.62));
    const Carving face = carvingOf(beast, linear({{0, tone(body, -.16)}, {1, tone(body, .08)}}));
    Node drawn{carvingOf(beast, black).solid.at(0, -4).opacity(.55).filtered(blur(2.6)),
               // The groove cut round the figure, where the ochre is rubbed in.
               ochred ? Node{carvingOf(beast, ochre).solid.stroked(ochre, 6)} : Node{}, lit.solid.at(0, 2.2),
               dark.solid.at(0, -1.8),
               face.solid.filtered(grain({.frequency = {.09, .15}, .strength = .25, .octaves = 2}))};
    const Colour groove = ochred ? tone(ochre, -.2) : tone(stone, -.7);
    drawn += line(face.incised, tone(stone, -.75), ochred ? 2.6 : 2.4).opacity(.8).at(0, -.9);
    drawn += line(face.incised, groove, ochred ? 2 : 1.6);
    drawn += line(face.incised, tone(stone, .45), .9).opacity(ochred ? .3 : .75).at(0, 1.5);
    return drawn;
}

// ---- The tiles

/// The stone of each carving's slab, a little different from the others: every tile was cut on its own.
Colour slabStone(int beast) {
    Random random("beast slab " + std::to_string(beast));
    return tone(sandstone, random.spread(.08));
}

/// Where the tile's corners broke off when it was set: a shallow scar of fresher stone with a lit lower edge.
Node chips(Random& random, Colour stone) {
    const double h = tileSize / 2;
    Node drawn;
    for (int corner = 0; corner < 4; ++corner) {
        if (!random.chance(.6))
            continue;
        const Point at{corner % 2 ? h : -h, corner / 2 ? h : -h};
        const Point across{corner % 2 ? -1.0 : 1.0, 0}, down{0, corner / 2 ? -1.0 : 1.0};
        const double a = random.between(10, 20), b = random.between(9, 18);
        const Point p1 = at + across * a, p2 = at + down * b,
                    bite =
                        at + across * (a * .7) + down * (b * .72) + Point{random.spread(2), random.spread(2)};
        const Path scar = polygon({at, p1, bite, p2});
        // The break is rough and in its own shade; its edge facing the floor catches the light.
        const Colour upper = corner / 2 ? tone(stone, .5) : Colour("#1a0c08");
        drawn += Node{fill(scar, tone(stone, -.42)).filtered(grain({.frequency = {.3, .3}, .strength = .4})),
                      line(Path(segment(p1, bite)), upper, 1.4).opacity(.85),
                      line(Path(segment(bite, p2)), upper, 1.4).opacity(.85)};
    }
    return drawn;
}

/// A tile face-on, round the origin: its sandstone face, bedding lines, pits and chips, the carving, and,
/// when it is pressed in, the wall's edge shading it from above.
Node tileDrawing(int beast, bool pressed) {
    Random random("beast tile " + std::to_string(beast));
    const Colour stone = slabStone(beast);
    const double h = tileSize / 2;
    const Rect face{-h, -h, tileSize, tileSize};
    Node drawn{rect(face.inset(-2), "#120806", 4),
               rect(pressed ? face.inset(4) : face,
                    linear({{0, tone(stone, pressed ? -.3 : -.16)}, {1, tone(stone, pressed ? -.08 : .06)}}),
                    3)
                   .filtered(grain({.frequency = {.05, .09}, .strength = .32, .octaves = 2}))};
    // Weathering: soft stains where water ran down the face, and paler patches where it flaked.
    for (int i = 0; i < 5; ++i) {
        const Point at = random.within(face.inset(10));
        const Radii size{random.between(10, 30), random.between(8, 24)};
        drawn += oval(at, size, tone(stone, random.chance(.5) ? -.22 : .16))
                     .opacity(random.between(.25, .45))
                     .filtered(blur(random.between(5, 9)));
    }
    drawn = Node{drawn}.clipped(Path(face.inset(-2)));
    // Bedding of the sandstone, a faint wavering step across the slab.
    for (int i = 0; i < 2; ++i) {
        const double y = random.between(-h + 12, h - 12), rise = random.spread(5);
        Path bed(Point{-h + 3, y});
        bed.curveTo({-h / 3, y + random.spread(4)}, {h / 3, y + rise + random.spread(4)}, {h - 3, y + rise});
        drawn += line(bed, tone(stone, -.3), .9).opacity(.3);
        drawn += line(bed, tone(stone, .25), .7).opacity(.25).at(0, 1.2);
    }
    // Pits in the stone, where a pebble in the bed weathered out: dark above, lit on their lower rims.
    for (int i = 0; i < 12; ++i) {
        const Point at = random.within(face.inset(6));
        const double r = random.between(.7, 2.2);
        drawn += {dot(at + Point{0, .6}, r, tone(stone, .35)).opacity(.5),
                  dot(at, r, tone(stone, -.5)).opacity(.7)};
    }
    drawn += chips(random, stone);
    drawn += carved(beast, stone, pressed).scaled(pressed ? 1.02 : 1.08).at(0, 3);
    if (pressed) {
        // Sunk a finger's depth: the wall's edge shades the face from above and from the left.
        drawn += fill(Path("M-58 -58 H58 L52 -50 H-50 V52 L-58 58Z"), "#120806").opacity(.8);
        drawn += line(Path(segment({-52, 54}, {54, 54})), tone(stone, .4), 1.6).opacity(.6);
    } else {
        // The lower arris catches the floor's light; the upper stays in the shade.
        drawn +=
            {line(Path(segment({-h + 2, h - 1.5}, {h - 2, h - 1.5})), tone(stone, .55), 2.6).opacity(.85),
             line(Path(segment({-h + 2, -h + 1.5}, {h - 2, -h + 1.5})), "#1a0c08", 2.4).opacity(.7),
             line(Path(segment({-h + 1.5, -h + 2}, {-h + 1.5, h - 2})), "#1a0c08", 1.4).opacity(.35),
             line(Path(segment({h - 1.5, -h + 2}, {h - 1.5, h - 2})), "#1a0c08", 1.4).opacity(.35)};
    }
    return drawn;
}

/// One light on every tile, wherever it stands, so that a pair's two tiles look exactly alike.
Node litTile(const Node& drawing) {
    constexpr Point place{200, 200};
    const double h = tileSize / 2 + 6;
    const Node light =
        rect({place.x - h, place.y - h, 2 * h, 2 * h}, linear({{0, "#5a4a40"}, {1, "#7c6450"}}, downwards));
    return lit(light, drawing.at(place)).at(place * -1);
}

Symbol tileClip(int tile) {
    const double h = tileSize / 2;
    const Rect area{-h - 3, -h - 3, tileSize + 6, tileSize + 6};
    Symbol clip = faces({Picture(litTile(tileDrawing(beastOf(tile), false)), area),
                         Picture(litTile(tileDrawing(beastOf(tile), true)), area)});
    clip.touch(Rect{-h, -h, tileSize, tileSize});
    return clip;
}

// ---- The eyes of the lintel

/// An almond eye cut in the lintel, its lid open by `share`: the pupil shows as the lid lifts.
Node eye(double share) {
    const double open = 2 + 14 * share;
    Path lid;
    lid.moveTo({-40, 0}).curveTo({-16, -open * 1.6}, {16, -open * 1.6}, {40, 0});
    lid.curveTo({16, 15}, {-16, 15}, {-40, 0}).close();
    const Node socket = fill(Path("M-46 0 C-20 -26 20 -26 46 0 C20 22 -20 22 -46 0Z"), "#2a160e");
    Node drawn{socket.at(0, -2).opacity(.6).filtered(blur(2)), socket,
               fill(Path("M-40 0 C-16 -20 16 -20 40 0 C16 15 -16 15 -40 0Z"), boneWhite),
               dot({0, 0}, 11, radial({{0, "#1a0c08"}, {.7, "#3a1a10"}, {1, "#5a3020"}})),
               dot({-3, -3}, 3, boneWhite).opacity(.8)};
    // The lid is a stone shutter that lifts into the brow.
    Node shutter{fill(Path("M-42 -22 H42 V0 C16 15 -16 15 -42 0Z"),
                      linear({{0, tone(sandstone, -.3)}, {1, sandstone}})),
                 line(Path("M-40 0 C-16 15 16 15 40 0"), "#1a0c08", 2)};
    drawn += shutter.at(0, -share * 24).clipped(Path("M-46 0 C-20 -26 20 -26 46 0 C20 22 -20 22 -46 0Z"));
    drawn += line(Path("M-46 0 C-20 -26 20 -26 46 0 C20 22 -20 22 -46 0Z"), "#1a0c08", 2.4);
    return drawn;
}

/// A mark that shows when its pair is found: its lid lifts over half a second and stays open.
Symbol eyeClip(const level_kit::View& view, Point at) {
    constexpr int frames = 14;
    Symbol clip(frames);
    clip.playing().stopAt(frames);
    for (int frame = 1; frame <= frames; ++frame) {
        const double share = double(frame - 1) / (frames - 1);
        clip
            .add(view.sprite(
                Node{glow({}, {60, 30}, "#ffd8a0", .5 * share), eye(share * share * (3 - 2 * share))}.at(at),
                {at.x - 62, at.y - 34, 124, 68}))
            .frame(frame)
            .at(at * -1);
    }
    return clip;
}

// ---- The chamber

/// The chamber's side walls and the door's lintel over it, in the foreground, receding to the back wall:
/// the chamber is shallow, so they are short and steep.
Node chamberSides() {
    constexpr double inset = 196, top = 56;
    const Colour side = tone(sandstone, -.35);
    Node drawn;
    for (const bool left : {true, false}) {
        const double edge = left ? 0 : 1280, back = left ? inset : 1280 - inset;
        Node wall{
            fill(polygon({{edge, 0}, {back, top}, {back, 720}, {edge, 720}}),
                 linear({{0, tone(side, left ? -.1 : .05)}, {1, tone(side, left ? .05 : -.1)}}, rightwards))
                .filtered(grain({.frequency = {.035, .05}, .strength = .25, .octaves = 3}))};
        // The courses meet the back wall's, drawn in towards it.
        for (double y = 0; y < 760; y += 84)
            wall += line(Path(segment({edge, y * 1.04}, {back, top + (y - top) * .92})), "#2a140c", 2.4)
                        .opacity(.6);
        wall += line(Path(segment({back, top}, {back, 720})), "#140806", 3);
        drawn += wall;
    }
    drawn += fill(polygon({{0, 0}, {1280, 0}, {1280 - inset, top}, {inset, top}}),
                  linear({{0, "#1a0c08"}, {1, tone(sandstone, -.5)}}));
    return drawn;
}

/// The hall's red sandstone round the wall of tiles: ashlar courses in umber half-dark, the lintel with its
/// band of shut eyes, ivy let down from the broken roof.
Node chamber() {
    Random random("beast wall chamber");
    Node drawn{rect(stage, linear({{0, tone(sandstone, -.3)}, {1, tone(sandstone, -.1)}}))
                   .filtered(grain({.frequency = {.035, .05}, .strength = .25, .octaves = 3}))};
    // Courses of ashlar, each block laid a little off the next.
    for (double y = 0; y < 720; y += 84) {
        const double shift = random.between(0, 140);
        drawn += line(Path(segment({0, y}, {1280, y})), "#2a140c", 2.4).opacity(.7);
        for (double x = -shift; x < 1280; x += random.between(180, 300))
            drawn += line(Path(segment({x, y}, {x, y + 84})), "#2a140c", 2.2).opacity(.6);
    }
    // The frame of the wall of tiles, deep set, and the dark gaps between the tiles.
    const double half = pitch * 2 + 14;
    const Rect well{gridMiddle.x - half, gridMiddle.y - half, 2 * half, 2 * half};
    drawn += rect(well.inset(-26), linear({{0, tone(sandstone, -.15)}, {1, tone(sandstone, .1)}}), 4)
                 .filtered(relief({.softness = 2, .depth = 3, .shine = .4}));
    // The jambs are laid in blocks of their own.
    for (double y = well.y + 90; y < well.bottom(); y += 150)
        for (const double x : {well.x - 26, well.right()})
            drawn += line(Path(segment({x, y}, {x + 26, y})), "#1a0c08", 1.8).opacity(.7);
    drawn += rect(well, "#140806", 2);
    // Moss has taken the joints between the tiles, thickest low down where the damp lies.
    for (int i = 0; i < 260; ++i) {
        const bool across = random.chance(.5);
        const double line = pitch * (random.whole(0, 4) - 2);
        const double along = random.between(-half, half);
        const Point at = gridMiddle + (across ? Point{along, line} : Point{line, along});
        if (random.chance((at.y - well.y) / well.height))
            drawn += oval(at, {random.between(1.5, 3.5), random.between(1.5, 3)},
                          random.chance(.5) ? Colour("#3a4a22") : Colour("#56662e"));
    }
    // The lintel over it: one long stone with the eye band's four sockets.
    const Rect lintel{well.x - 60, lintelY - 58, well.width + 120, 116};
    drawn += rect(lintel.inset(-4), "#140806", 3).at(0, -5).filtered(blur(4));
    drawn += rect(lintel, linear({{0, tone(sandstone, -.2)}, {1, tone(sandstone, .15)}}), 3)
                 .filtered(grain({.frequency = {.045, .06}, .strength = .25, .octaves = 2}));
    drawn += line(Path(segment({lintel.x, lintel.bottom() - 1}, {lintel.right(), lintel.bottom() - 1})),
                  tone(sandstone, .5), 2.4);
    for (int k = 1; k <= 4; ++k)
        drawn += eye(0).at(eyePlace(k));
    // Between the eyes, the hall's cut pupils on their own, smaller.
    for (int k = 0; k <= 4; ++k) {
        const Point at{eyePlace(1).x - pitch / 2 + k * pitch, lintelY};
        drawn += {dot(at, 6, "#2a160e"), dot(at + Point{0, 1}, 6, tone(sandstone, .3)).opacity(.4)};
    }
    // A crack through the lintel's end, and moss along its top where the rain lies.
    drawn += line(Path("M900 58 L908 80 L902 96 L914 120 L910 150 L918 170"), "#1a0c08", 1.8).opacity(.8);
    for (double x = lintel.x + 4; x < lintel.right() - 4; x += random.between(3, 7))
        drawn += oval({x, lintel.y + random.between(0, 4)}, {random.between(3, 7), random.between(2, 5)},
                      random.chance(.5) ? Colour("#3a4a24") : Colour("#4e5e2c"));
    for (int i = 0; i < 40; ++i) {
        const Point at = random.within({lintel.x, lintel.y, lintel.width, lintel.height});
        drawn += dot(at, random.between(.6, 2), "#2a140c").opacity(.5);
    }
    drawn += chamberSides();
    // Ivy let down past the chamber's mouth on the left, from the hall's broken roof.
    for (int strand = 0; strand < 3; ++strand) {
        const double x = 40 + strand * 46;
        Path stem(Point{x, 0});
        stem.curveTo({x + 30, 200}, {x - 20, 400}, {x + 10, 520.0 + strand * 60});
        drawn += line(stem, "#1c2414", 3.4);
        for (double t = 30; t < 520 + strand * 60; t += random.between(40, 64)) {
            const Point at{x + random.spread(14), t};
            drawn += Node{fill(Path("M0 0 C-5 -5 -16 -5 -17 -13 C-12 -16 -9 -21 -9 -27 C-4 -25 -1 -27 0 -33 "
                                    "C1 -27 4 -25 9 -27 C9 -21 12 -16 17 -13 C16 -5 5 -5 0 0Z"),
                               linear({{0, tone(ivy, .25)}, {1, tone(ivy, -.3)}})),
                          line(Path("M0 0 L0 -26 M0 -10 L-10 -15 M0 -10 L10 -15"), tone(ivy, .35), .9)}
                         .rotated(random.spread(60) + (random.chance(.5) ? 180 : 0))
                         .at(at);
        }
    }
    return drawn;
}

/// The light thrown up off the sunlit floor: warm below, falling off to umber at the top and the sides.
Node lightMap() {
    return {rect(stage, "#24180f"), glow({640, 860}, {980, 560}, "#d8a880", .9).screened(),
            glow({640, 640}, {420, 260}, "#f0c8a0", .3).screened(),
            glow({640, -60}, {800, 180}, "#0a0604", .6), level_kit::vignette(stage, .75)};
}

/// The floor's light over the wall as a whole: the top rows in the lintel's shade, the lowest warm, the
/// edges falling off into the chamber's sides. Dust hangs in it; it lets every press through.
Node overTheTiles() {
    Random random("beast wall dust");
    const double half = pitch * 2 + 14;
    const Rect well{gridMiddle.x - half, gridMiddle.y - half, 2 * half, 2 * half};
    return {
        rect(well,
             linear({{0, "#140806", .42}, {.45, "#1a0c08", .15}, {.8, "#1a0c08", 0}, {1, "#ffc890", .07}})),
        rect(well, linear({{0, "#140806", .3}, {.2, "#140806", 0}, {.8, "#140806", 0}, {1, "#140806", .3}},
                          rightwards)),
        glow({gridMiddle.x, well.bottom() + 40}, {half * 1.3, half * .7}, "#ffb070", .12),
        motes(random, {300, 200, 680, 480}, {.count = 40, .colour = "#ffe0b0", .radius = 1.1})};
}

Symbol pairBoard() {
    const level_kit::View view{lightMap(), stage};
    Symbol board;
    for (int tile = 1; tile <= 16; ++tile)
        board.add("a" + std::to_string(tile), tileClip(tile)).at(tilePlace(tile));
    for (int eye = 1; eye <= 4; ++eye)
        board.add("b" + std::to_string(eye), eyeClip(view, eyePlace(eye)))
            .at(eyePlace(eye))
            .hidden()
            .passive();
    board.add(Picture(overTheTiles(), stage)).passive();
    Symbol screen;
    screen.add(view.backdrop(chamber()));
    screen.add("puzmc", board);
    return screen;
}

const Export zoom51("VRN_3", "zoom51", pairBoard);

} // namespace

int beastOf(int tile) {
    const auto pairOf = [](int t) {
        for (size_t pair = 0; pair < beastPairs.size(); ++pair)
            if (beastPairs[pair].first == t || beastPairs[pair].second == t)
                return int(pair) + 1;
        return 0;
    };
    if (const int pair = pairOf(tile))
        return pair;
    // The decoys, in their order on the wall, each with a carving of its own.
    int kind = int(beastPairs.size());
    for (int other = 1; other <= tile; ++other)
        kind += pairOf(other) == 0;
    return kind;
}

Node beastSilhouette(int tile, Colour colour) {
    const Carving drawn = carvingOf(beastOf(tile), colour);
    return {drawn.solid, line(drawn.incised, tone(colour, .7), 1.6).opacity(.8)};
}

} // namespace level3::art::puzzles
