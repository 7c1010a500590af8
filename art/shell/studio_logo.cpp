// The studio's mark: a candle is lit, and opens the wings of a moth.
#include "art/interface/style.h"
#include "art/shell/countryside.h"
#include "art/shell/screens.h"

namespace menu_art {
namespace {

// Plays the mark once, in 120 frames, and stops on the last. The moth is drawn as a right half and
// mirrored; addMoth stacks glow, wings, candle and flame around one place, in that order, so that
// the candle covers the joint of the wings. studioLogo then adds the name, and last of all the
// dark that closes over everything.
constexpr int fadeStarts = 106, lastFrame = 120;
constexpr Point mothPlace{640, 300};
constexpr Point wick{0, -52};
constexpr Colour wingDust = "#e9cf98";

// The last dark dot is shifted right and up across the cream one, which leaves a cream crescent at
// the lower left.
Node eyespot(double radius) {
    return {dot({}, radius, "#3a1c24"), ovalLine({}, {radius}, ui::gold, 1.8), dot({}, radius * .62, cream),
            dot({radius * .22, -radius * .14}, radius * .52, "#3a1c24")};
}

// Veins fan out every 9 degrees between the two angles. They reach 230 from the origin, past the
// edge of the wing, and are cut off by the clip; the gilt rim is drawn afterwards and keeps its
// full width.
Node wing(const Path& outline, double firstVein, double lastVein) {
    Node pattern;
    for (double angle : steps(firstVein, lastVein, 9))
        pattern +=
            line(Path(Point{6, -8}).curveTo(polar({100}, angle - 7), polar({230}, angle)), "#5a3020", 1)
                .opacity(.55);
    // Three strokes along the same outline, widest first. The clip keeps their inner halves, 11, 7
    // and 4 wide, so the dust shows as a dotted row between 4 and 7 from the edge, with dark on
    // both sides.
    pattern += Node{line(outline, "#5a2a28", 22), line(outline, wingDust, 14).dotted(15),
                    line(outline, "#5a2a28", 8)};
    return {fill(outline, linear({{0, "#fff0c0"}, {.4, "#dca858"}, {1, "#8a4a2c"}}, rightwards)),
            pattern.clipped(outline), ui::giltRim(outline, 2.6)};
}

Node rightWings() {
    return {
        wing("M8 0 C60 -6 122 4 126 42 C128 72 92 84 78 104 C70 118 74 134 62 146 C54 124 52 106 40 88 C22 "
             "62 10 34 8 0Z",
             10, 80),
        eyespot(13).at(74, 46),
        wing("M8 -24 C50 -76 130 -112 200 -104 C206 -84 178 -60 166 -30 C152 6 70 22 8 6Z", -42, 8),
        eyespot(19).at(116, -44),
    };
}

Node feeler() {
    const Path stalk = "M6 -42 C22 -62 30 -92 58 -108";
    // Dashes 1 long and 11 wide lie across the thin stalk and make its barbs.
    return {line(stalk, ui::gold, 11).dashed({1, 3}).squareEnded(), line(stalk, ui::gold, 2)};
}

Node candle() {
    return {
        mirrored(feeler()),
        shape("M-13 -40 Q0 -46 13 -40 V46 Q10 84 0 98 Q-10 84 -13 46Z", tube("#f0deb0")),
        line("M-13 22 Q0 30 13 22 M-13 38 Q0 46 13 38 M-12 54 Q0 61 12 54 M-9 70 Q0 76 9 70", "#a06c20", 2.2),
        shape("M-15 -41 Q0 -48 15 -41 V-20 Q12 -12 9 -20 V-28 Q6 -32 3 -28 V-6 Q0 2 -4 -6 V-26 Q-8 -32 -10 "
              "-24 Q-13 -18 -15 -26Z",
              cream, .5),
        line("M0 -44 V-56", ink, 2),
    };
}

Node studioName() {
    const Node rule{line("M64 0 H190", ui::gold, 1.2), curl(ui::gold).at(12, -1)};
    return {fill(lettering("M O T H W I C K", 54, "Noto Serif Display"), linear({{0, cream}, {1, ui::gold}})),
            Node{mirrored(rule), fill("M0 -6 L6 0 L0 6 L-6 0Z", ui::gold)}.at(0, 52)};
}

void addMoth(Symbol& logo) {
    logo.add(Picture(glow(wick, {430, 300}, "#a85a24", .5)).withDetail(.5)).at(mothPlace).fadeIn(6, 34);
    // The width alone is animated, so the wings turn about the body: nearly edge-on at frame 14,
    // open at 38, drawn in to .8 at 48 and open again at 62. An empty key is the settled pose.
    logo.add(mirrored(rightWings()))
        .at(mothPlace)
        .key(14, {.scaleX = .06, .alpha = 0})
        .key(38, {.ease = Ease::QuadOut})
        .key(48, {.scaleX = .8})
        .key(62, {});
    logo.add(candle()).at(mothPlace).fadeIn(4, 18);
    // Placed by the wick, at 640, 248 on the stage, so that it grows and sways from there and not
    // from the middle of the moth.
    logo.add(Node{halo({0, -22}, 110, 1.3), flame().scaled(3)})
        .at(mothPlace + wick)
        .key(3, {.scale = .1, .alpha = 0})
        .key(16, {.ease = Ease::BackOut})
        .key(44, {.scaleY = 1.1, .rotation = -5})
        .key(68, {.scaleY = .96, .rotation = 4})
        .key(92, {.scaleY = 1.05});
}

} // namespace

Symbol studioLogo() {
    Symbol logo(lastFrame);
    logo.playing(60).stopAt(lastFrame);
    addMoth(logo);
    logo.add(studioName()).at(640, 512).key(26, {.y = 12, .alpha = 0}).key(52, {});
    // Must stay the last layer, as it has to cover the rest. It is fully dark on frame 120, where
    // the logo stops.
    logo.addFill(stage, nightfall).from(fadeStarts).fadeIn(fadeStarts, lastFrame);
    return logo;
}

} // namespace menu_art
