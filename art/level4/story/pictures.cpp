// The twelve story pictures, ink and wash on warm paper, one a frame of `storyPictures`, labelled "1" to
// "12". The intro (1-3) is storm blue with lamp amber; the ending (4-12) gold and river teal. Each picture
// fills a 640 by 220 box from its top left, to stand above the page's texts. Pell is only ever seen from
// behind.
#include "art/kit/kit.h"

#include <cmath>
#include <string>

namespace level4::art::story {
namespace {

using namespace kit;

constexpr double W = 640, H = 220;
constexpr Colour paper = "#efe4cc", ink = "#23242c";
constexpr Colour storm = "#3c5474", stormDeep = "#1f2c44", amber = "#f2b24e";
constexpr Colour gold = "#d9a83e", teal = "#2f8a86", tealDeep = "#1b5458", kingfisher = "#2a86c8",
                 breast = "#e07a30";

Node wash(const Path& outline, Colour colour, double amount) {
    return fill(outline, colour).opacity(amount);
}
Node inked(const Path& course, double width = 1.6, double amount = .85) {
    return line(course, ink, width).opacity(amount);
}

/// Where the wash pooled as it dried: soft dark rings and pale blooms.
Node blooms() {
    Random random("story paper");
    Node marks;
    for (int each = 0; each < 14; ++each) {
        const Point at = random.within({0, 0, W, H});
        const Radii size{random.between(30, 110), random.between(20, 60)};
        marks += random.chance(.5) ? glow(at, size, ink, .12) : glow(at, size, paper, .18);
        marks += ovalLine(at, size, ink, .6).opacity(.06);
    }
    return marks;
}

/// Paper with a wash laid in from the top, its edges left pale as a brush leaves them.
Node sheet(Colour top, Colour bottom) {
    return {rect({0, 0, W, H}, paper),
            rect({4, 4, W - 8, H - 8}, linear({{0, top}, {1, bottom}})).opacity(.78), blooms(),
            rectLine({2, 2, W - 4, H - 4}, paper, 8).opacity(.7),
            rectLine({0, 0, W, H}, ink, 1.2).opacity(.6)};
}

/// Slanted strokes of rain blown from the left.
Node rain(Random& random, int strokes) {
    Node drops;
    for (int each = 0; each < strokes; ++each) {
        const Point at = random.within({0, 0, W, H});
        drops += line(segment(at, at + Point{-6, 18}), "#d8e2f0", .8).opacity(random.between(.25, .6));
    }
    return drops;
}

/// Water in broken horizontal strokes, lighter towards the near bank.
Node river(Random& random, double top, double bottom, Colour body, Colour glint) {
    Node water{rect({0, top, W, bottom - top}, linear({{0, body}, {1, glint}})).opacity(.8)};
    for (double y = top + 6; y < bottom; y += random.between(5, 10)) {
        const double x = random.between(0, W - 80);
        water += line(segment({x, y}, {x + random.between(30, 120), y}), glint, 1).opacity(.55);
    }
    return water;
}

/// Someone seen from behind or in outline: a cloak narrowing to the shoulders and a head, no face drawn.
Node figure(Point feet, double height, Colour cloak, double lean = 0) {
    const double s = height / 100;
    const Point neck = feet + Point{lean * s, -78 * s};
    return {oval(feet, {22 * s, 3 * s}, ink).opacity(.25),
            fill(Path(feet + Point{-20 * s, 0})
                     .curveTo(feet + Point{-16 * s, -50 * s}, neck + Point{-11 * s, 2 * s})
                     .lineTo(neck + Point{11 * s, 2 * s})
                     .curveTo(feet + Point{16 * s, -50 * s}, feet + Point{20 * s, 0})
                     .close(),
                 cloak),
            inked(Path(feet + Point{-20 * s, 0})
                      .curveTo(feet + Point{-16 * s, -50 * s}, neck + Point{-11 * s, 2 * s}),
                  1.2),
            dot(neck + Point{0, -10 * s}, 10 * s, ink).opacity(.9)};
}

/// Ysolde: the same outline with her long auburn hair falling over the shoulders.
Node ysolde(Point feet, double height, double lean = 0) {
    const double s = height / 100;
    const Point head = feet + Point{lean * s, -88 * s};
    const Node hair = fill(Path(head + Point{-11 * s, -2 * s})
                               .curveTo(head + Point{-12 * s, -16 * s}, head + Point{12 * s, -16 * s})
                               .curveTo(head + Point{14 * s, 10 * s}, head + Point{16 * s, 30 * s})
                               .lineTo(head + Point{-16 * s, 30 * s})
                               .curveTo(head + Point{-14 * s, 10 * s}, head + Point{-11 * s, -2 * s})
                               .close(),
                           "#7a3a22");
    // Her crown and a loose lock, over the head's outline.
    return {
        hair, figure(feet, height, "#5a4a3c", lean),
        fill(Path(head + Point{-10 * s, -6 * s})
                 .curveTo(head + Point{0, -18 * s}, head + Point{10 * s, -6 * s})
                 .close(),
             "#7a3a22"),
        line(Path(head + Point{8 * s, 0}).curveTo(head + Point{12 * s, 12 * s}, head + Point{8 * s, 26 * s}),
             "#9a4a2a", 2 * s)};
}

/// The black cat sitting, seen side on: haunches, chest, head and two ears, his tail curled round.
Node cat(Point seat, double size, bool running = false) {
    const double s = size / 40;
    if (running)
        return {oval(seat, {22 * s, 7 * s}, ink),
                dot(seat + Point{22 * s, -5 * s}, 7 * s, ink),
                fill(polygon({seat + Point{20 * s, -10 * s}, seat + Point{23 * s, -17 * s},
                              seat + Point{26 * s, -10 * s}}),
                     ink),
                line(segment(seat + Point{-14 * s, 4 * s}, seat + Point{-24 * s, 14 * s}), ink, 3 * s),
                line(segment(seat + Point{14 * s, 4 * s}, seat + Point{24 * s, 13 * s}), ink, 3 * s),
                line(Path(seat + Point{-22 * s, -2 * s})
                         .curveTo(seat + Point{-34 * s, -14 * s}, seat + Point{-30 * s, -22 * s}),
                     ink, 2.4 * s)};
    return {
        oval(seat + Point{0, -12 * s}, {13 * s, 14 * s}, ink),
        dot(seat + Point{6 * s, -30 * s}, 8 * s, ink),
        fill(polygon({seat + Point{0, -34 * s}, seat + Point{2 * s, -44 * s}, seat + Point{6 * s, -37 * s}}),
             ink),
        fill(polygon({seat + Point{8 * s, -37 * s}, seat + Point{12 * s, -45 * s},
                      seat + Point{13 * s, -34 * s}}),
             ink),
        line(Path(seat + Point{-10 * s, 0})
                 .curveTo(seat + Point{-24 * s, 2 * s}, seat + Point{-18 * s, -10 * s}),
             ink, 2.4 * s),
        dot(seat + Point{9 * s, -31 * s}, 1.3 * s, amber)};
}

/// The kingfisher: blue back, orange breast, a long dark bill.
Node bird(Point at, double size, bool alive = true) {
    const double s = size / 30;
    const Colour back = alive ? kingfisher : Colour("#8a8a88"), front = alive ? breast : Colour("#a8a6a0");
    return {
        oval(at, {15 * s, 8 * s}, back).rotated(0),
        oval(at + Point{3 * s, 4 * s}, {9 * s, 5 * s}, front),
        dot(at + Point{12 * s, -6 * s}, 6 * s, back),
        fill(polygon({at + Point{17 * s, -7 * s}, at + Point{30 * s, -5 * s}, at + Point{17 * s, -4 * s}}),
             ink),
        fill(polygon({at + Point{-13 * s, -2 * s}, at + Point{-24 * s, 4 * s}, at + Point{-12 * s, 3 * s}}),
             back),
        dot(at + Point{13 * s, -7 * s}, 1.2 * s, paper)};
}

/// The tall house on its stilts over the bank, with as many lit windows as the story has reached.
Node house(Point foot, double scale, int litWindows, Colour light) {
    const double s = scale;
    Node house;
    for (double x : {-34.0, -12.0, 12.0, 34.0})
        house += line(segment(foot + Point{x * s, 0}, foot + Point{x * s * .9, -40 * s}), ink, 2.4 * s);
    house += line(segment(foot + Point{-34 * s, -10 * s}, foot + Point{34 * s, -30 * s}), ink, 1.2 * s);
    house += line(segment(foot + Point{34 * s, -10 * s}, foot + Point{-34 * s, -30 * s}), ink, 1.2 * s);
    const Rect walls{foot.x - 38 * s, foot.y - 130 * s, 76 * s, 90 * s};
    house += rect(walls, stormDeep).opacity(.85);
    house += fill(
        polygon({{walls.x - 8 * s, walls.y}, {foot.x, walls.y - 42 * s}, {walls.right() + 8 * s, walls.y}}),
        ink);
    house +=
        line(segment({foot.x + 16 * s, walls.y - 30 * s}, {foot.x + 16 * s, walls.y - 48 * s}), ink, 6 * s);
    const Point windows[] = {{-18, -112}, {18, -112}, {-18, -78}, {18, -78}, {0, -146}};
    for (int each = 0; each < 5; ++each) {
        const Point at = foot + windows[each] * s;
        const bool lit = each < litWindows;
        if (lit)
            house += glow(at, {22 * s}, light, .5);
        house += rect({at.x - 6 * s, at.y - 8 * s, 12 * s, 16 * s}, lit ? light : Colour("#141a26"));
    }
    return house;
}

/// A hand held out flat, palm up, from its sleeve; `fromRight` mirrors it.
Node hand(Point palm, bool fromRight, Colour skin, Colour sleeve) {
    const double d = fromRight ? -1 : 1;
    Node hand{rect({palm.x - d * 100 - 60, palm.y - 22, 120, 44}, sleeve), oval(palm, {48, 20}, skin),
              oval(palm + Point{-d * 40, 0}, {16, 19}, skin)};
    for (int finger = 0; finger < 4; ++finger)
        hand += oval(palm + Point{d * (40 + finger * 3), -12.0 + finger * 8}, {22, 5}, skin);
    hand +=
        inked(Path(palm + Point{-d * 40, -18}).curveTo(palm + Point{0, -26}, palm + Point{d * 50, -14}), 1.2);
    hand +=
        inked(Path(palm + Point{-d * 30, 16}).curveTo(palm + Point{0, 22}, palm + Point{d * 52, 14}), 1.2);
    return hand;
}

Node lamp(Point at, double size, Colour light) {
    return {glow(at, {size * 5, size * 4}, light, .6), dot(at, size, "#fff0c8"),
            rectLine({at.x - size, at.y - size * 1.4, size * 2, size * 2.6}, ink, 1.4),
            line(segment(at + Point{0, -size * 1.4}, at + Point{0, -size * 2.2}), ink, 1.4)};
}

/// A chain hanging from above the picture to its weight, in alternate flat and edge-on links.
Node chain(double x, double weight) {
    Node links;
    for (double y = -4; y < weight - 10; y += 11)
        links += int(y) % 22 == 7 ? line(segment({x, y}, {x, y + 12}), ink, 2.4)
                                  : ovalLine({x, y + 6}, {4, 7}, ink, 1.8);
    return links;
}

/// Somewhere else, pale through the ring: a floor running away to an arched window, shelves on either side.
Node farRoom() {
    const Colour mist = "#7aa89c";
    Node room{
        fill(polygon({{250, 190}, {390, 190}, {346, 140}, {294, 140}}), mist).opacity(.35),
        fill(Path(Point{304, 140}).lineTo({304, 96}).curveTo({304, 76}, {336, 76}).lineTo({336, 140}).close(),
             "#f4fff4")
            .opacity(.7)};
    for (double y : {100.0, 120.0, 140.0}) {
        room += line(segment({262, y + 10}, {294, y}), mist, 2).opacity(.6);
        room += line(segment({346, y}, {378, y + 10}), mist, 2).opacity(.6);
    }
    return room;
}

/// The stone ring of the vault, standing, its keystone at the top.
Node stoneRing(Point centre, double radius, Colour inside, double insideStrength) {
    Node ring{oval(centre, {radius * .8, radius * .8}, inside).opacity(insideStrength),
              ovalLine(centre, {radius * .9, radius * .9}, "#8a8478", radius * .2),
              ovalLine(centre, {radius, radius}, ink, 1.6).opacity(.8),
              ovalLine(centre, {radius * .8, radius * .8}, ink, 1.2).opacity(.7)};
    for (int each = 0; each < 12; ++each) {
        const double turn = each * M_PI / 6;
        ring += inked(segment(centre + Point{std::cos(turn), std::sin(turn)} * radius * .8,
                              centre + Point{std::cos(turn), std::sin(turn)} * radius),
                      1, .6);
    }
    return ring;
}

Node scene(int page) {
    Random random("story page " + std::to_string(page));
    switch (page) {
    case 1: // The river path in the rain, the house on stilts, one lit window.
        return {sheet("#5a7090", storm),
                river(random, 150, 186, stormDeep, "#5a7494"),
                wash(Path(Point{0, 196})
                         .curveTo({200, 170}, {640, 200})
                         .lineTo({640, 220})
                         .lineTo({0, 220})
                         .close(),
                     "#3a4434", .85),
                house({420, 160}, .8, 1, amber),
                figure({150, 200}, 44, "#2a3446"),
                rain(random, 160)};
    case 2: // The door from inside, swinging shut, green light along its edge.
        return {sheet("#2a3850", stormDeep), rect({230, 22, 180, 198}, "#141c2a"),
                // The leaf swings towards us on its left hinges, its free edge nearer and taller.
                glow({392, 126}, {18, 96}, "#7cf0a0", .9),
                fill(polygon({{252, 40}, {392, 28}, {392, 220}, {252, 212}}), "#4a3a2c"),
                fill(polygon({{270, 58}, {374, 50}, {374, 118}, {270, 120}}), "#5a4a38"),
                fill(polygon({{270, 134}, {374, 134}, {374, 204}, {270, 196}}), "#5a4a38"),
                inked(polygon({{252, 40}, {392, 28}, {392, 220}, {252, 212}}), 1.4),
                line(segment({393, 28}, {393, 220}), "#c8ffd8", 2.4),
                line(segment({254, 70}, {254, 84}), ink, 4), line(segment({254, 170}, {254, 184}), ink, 4),
                fill(polygon({{300, 30}, {344, 26}, {344, 34}, {300, 37}}), gold),
                lamp({150, 120}, 8, amber)};
    case 3: // The hall by lamplight: dust, the cat on his cushion, a note on the table.
        return {sheet("#3c4a64", "#26304a"),
                glow({300, 90}, {260, 140}, amber, .55),
                lamp({300, 70}, 10, amber),
                rect({190, 140, 240, 10}, "#4a3222"),
                line(segment({205, 150}, {205, 210}), ink, 5),
                line(segment({415, 150}, {415, 210}), ink, 5),
                rect({330, 132, 34, 8}, paper).rotated(0),
                inked(segment({334, 135}, {358, 135}), .6),
                oval({480, 198}, {44, 12}, "#8a3a3a"),
                cat({480, 192}, 50),
                motes(random, {60, 20, 520, 180}, {40, "#ffe8b0"})};
    case 4: // The vault: the ring turning, chains running, the keystone burning like a small sun.
        return {sheet("#e8c878", teal),
                stoneRing({320, 120}, 88, tealDeep, .5),
                glow({320, 32}, {40}, "#fff0a0", 1),
                dot({320, 32}, 10, "#fffbe0"),
                chain(120, 190),
                chain(520, 150),
                oval({120, 190}, {16, 10}, "#6a6458"),
                oval({520, 150}, {16, 10}, "#6a6458")};
    case 5: // The ring's light, a far room beyond it, someone walking near; the cat running in.
        return {sheet("#e4c070", teal),
                stoneRing({320, 116}, 88, "#cfeee0", .9),
                farRoom(),
                ysolde({320, 172}, 56),
                cat({200, 200}, 34, true),
                glow({320, 116}, {100}, "#fff6c8", .35)};
    case 6: // Ysolde stepping out, dusty, lantern in hand, the cat in her arms.
        return {sheet("#e8cc80", "#3a9890"), stoneRing({320, 108}, 96, "#e6f6e8", .7),
                ysolde({320, 210}, 150),     cat({322, 168}, 44),
                lamp({372, 150}, 6, gold),   motes(random, {240, 60, 160, 150}, {30, "#fff2c0"})};
    case 7: // Ysolde by the still, telling it; the ring dimming behind her.
        return {
            sheet("#d8b870", tealDeep),
            stoneRing({500, 100}, 70, tealDeep, .4),
            glow({190, 200}, {50, 18}, gold, .9),
            rect({150, 186, 80, 30}, "#6a3a2a"),
            inked(Path(Rect{150, 186, 80, 30}), 1.2),
            fill(
                Path(Point{160, 186}).curveTo({150, 120}, {230, 120}).curveTo({226, 160}, {220, 186}).close(),
                linear({{0, "#d08a4a"}, {1, "#7a4420"}}, rightwards)),
            line(Path(Point{190, 128}).lineTo({190, 108}).curveTo({200, 90}, {250, 96}).lineTo({268, 150}),
                 "#a86a34", 4),
            ovalLine({268, 160}, {8, 4}, "#a86a34", 2),
            ovalLine({268, 170}, {8, 4}, "#a86a34", 2),
            fill(Path(Point{258, 214}).lineTo({262, 182}).lineTo({274, 182}).lineTo({278, 214}).close(),
                 "#8ab8b0"),
            ysolde({320, 212}, 140, -6),
            bird({470, 190}, 22, false)};
    case 8: // Quill alive on her shoulder, blue and orange.
        return {sheet("#f0d890", teal), glow({360, 80}, {160, 90}, gold, .4), ysolde({300, 250}, 200),
                glow({330, 84}, {60, 40}, kingfisher, .3), bird({330, 84}, 36),
                // A blue feather or two still falling from where he shook himself.
                oval({430, 120}, {7, 2.5}, kingfisher).rotated(20),
                oval({470, 160}, {6, 2}, kingfisher).rotated(-30)};
    case 9: { // The hall again, the green line fading from its doors.
        Node doors{sheet("#e8d090", "#3a8a80"), glow({320, 80}, {220, 120}, gold, .5)};
        for (double x : {100.0, 280.0, 460.0}) {
            doors += rect({x, 60, 80, 150}, "#4a3a2c");
            doors += rectLine({x - 6, 54, 92, 156}, ink, 2).opacity(.7);
            doors += rect({x + 12, 74, 56, 52}, "#5a4a38");
            doors += rect({x + 12, 138, 56, 60}, "#5a4a38");
            doors += dot({x + 66, 140}, 4, gold);
            const double left = .8 - x / 700;
            doors += glow({x + 40, 135}, {50, 86}, "#8affb0", left * .5);
            doors += rectLine({x, 60, 80, 150}, "#8affb0", 3).opacity(left);
            // What is left of the seal lifts off the frame in sparks.
            for (int spark = 0; spark < 10; ++spark)
                doors += dot(random.within({x - 10, 40, 100, 120}), 1.6, "#c8ffd8").opacity(left);
        }
        return {doors, inked(segment({0, 210}, {640, 210}), 2), lamp({600, 60}, 7, gold),
                cat({560, 210}, 30)};
    }
    case 10: // Her hand giving a small glowing gem into his.
        return {sheet("#f0d490", teal),
                glow({320, 110}, {90, 70}, "#fff0a0", .8),
                hand({250, 132}, false, "#c89a78", "#3a4a5a"),
                hand({392, 108}, true, "#b08868", "#6a5a48"),
                dot({320, 114}, 12, radial({{0, "#ffffff"}, {1, "#7ce0c8"}})),
                glow({320, 114}, {30}, "#c8fff0", .6)};
    case 11: // Dawn on the river, the little boat, the cat in the bow.
        return {
            sheet("#f4d890", "#58a8a0"),
            glow({520, 100}, {140, 50}, "#fff0b0", .9),
            river(random, 110, 220, teal, "#a8d8c8"),
            fill(Path(Point{220, 160}).lineTo({420, 160}).curveTo({400, 186}, {250, 186}).close(), "#5a3a24"),
            ysolde({290, 166}, 60),
            figure({350, 166}, 56, "#3a4a5a"),
            cat({412, 160}, 26)};
    default: // Pell small on the path, looking back; every window lit, a flash of blue on the roof.
        return {sheet("#e8c070", "#2a6a70"),
                river(random, 150, 186, tealDeep, "#6aa8a0"),
                wash(Path(Point{0, 196})
                         .curveTo({200, 170}, {640, 200})
                         .lineTo({640, 220})
                         .lineTo({0, 220})
                         .close(),
                     "#3a4434", .8),
                house({420, 160}, .8, 5, gold),
                glow({430, 40}, {26, 16}, kingfisher, .8),
                bird({424, 38}, 12),
                figure({140, 204}, 36, "#3a4a5a")};
    }
}

/// Nothing strays past the paper's edge.
Node picture(int page) {
    return scene(page).clipped(Path(Rect{0, 0, W, H}));
}

Symbol storyPictures() {
    Symbol clip(12);
    for (int page = 1; page <= 12; ++page) {
        clip.label(std::to_string(page), page);
        clip.add(picture(page)).frame(page);
    }
    return clip;
}

Symbol one(int page) {
    Symbol single;
    single.add(picture(page));
    return single;
}

const Export pictures("VRN_4", "storyPictures", storyPictures);
const Export page1("VRN_4", "story1", [] { return one(1); });
const Export page2("VRN_4", "story2", [] { return one(2); });
const Export page3("VRN_4", "story3", [] { return one(3); });
const Export page4("VRN_4", "story4", [] { return one(4); });
const Export page5("VRN_4", "story5", [] { return one(5); });
const Export page6("VRN_4", "story6", [] { return one(6); });
const Export page7("VRN_4", "story7", [] { return one(7); });
const Export page8("VRN_4", "story8", [] { return one(8); });
const Export page9("VRN_4", "story9", [] { return one(9); });
const Export page10("VRN_4", "story10", [] { return one(10); });
const Export page11("VRN_4", "story11", [] { return one(11); });
const Export page12("VRN_4", "story12", [] { return one(12); });

} // namespace
} // namespace level4::art::story
