// On the hall table, by lantern light: the letter slides from its envelope, and a photograph shows the box.
#include "art/kit/document.h"
#include "art/level1/cut_scenes/cast.h"
#include "art/level1/cut_scenes/shots.h"
#include "art/level1/props/things.h"

namespace level1::art::cut_scenes {
namespace {

// Builds the shot from one still backdrop and sprites drawn where they come to rest on the stage.
// The key functions therefore return offsets that shrink to zero, and backdrop and sprites take
// the same lanternLight(). The frame numbers slides, shown and spoken time both movements and
// cues, so changing one shifts them together. posedBox() ties the box in the photograph to the
// glow laid over it later.
constexpr Colour writingInk = "#3a2418";
constexpr Point letterRest{440, 312}, envelopeRest{190, 470}, thumbRest{985, 370};
constexpr double letterTilt = -7, photographTilt = 6;
constexpr Point photographFromThumb{-168, -78};
constexpr int slides = 6, shown = 28, spoken = 57;

Node lanternLight() {
    return {rect(stage, "#20243c"), glow({1180, 60}, {520, 400}, "#4c6898", .8),
            glow({560, 250}, {860, 560}, "#c89a60").screened(), vignette(stage, .75)};
}

// The shadow falls right and down and softens as the height grows: the letter's 7 gives an offset
// of 6.3 and 7 and a softness of 5.6.
Filter lying(double height) {
    return castShadow({.offset = {height * .9, height}, .softness = height * .8});
}

Node tableTop(Random random) {
    Node wood = rect(stage, "#70401f");
    for (double y : {0, 240, 480})
        wood += Node{rect({0, y, 1280, 240}, tone("#74421f", random.spread(.1))),
                     figure(random, {0, y, 1280, 240}, 46).clipped(Rect{0, y, 1280, 240}),
                     line(segment({0, y}, {1280, y}), ink, 2).opacity(.5)};
    const Node inlay{rectLine({-20, 34, 1262, 760}, "#d0a060", 9),
                     rectLine({-20, 34, 1262, 760}, ink, 5).dashed({9, 9}).squareEnded()};
    return {Node{wood, inlay.opacity(.7)}.filtered(
                grain({.frequency = {.006, .3}, .strength = .4, .octaves = 2})),
            scuffs(random, stage, {.count = 110, .length = 30})};
}

Node pocketWatch() {
    Node dial = dot({}, 45, radial({{.6, "#f4ead0"}, {1, "#b8a478"}}));
    constexpr const char* hours[] = {"XII", "I",   "II",   "III", "IV", "V",
                                     "VI",  "VII", "VIII", "IX",  "X",  "XI"};
    // Each numeral is set upright at the top and then turned about the centre, so XII must come
    // first: hour 3 turns III by 90 degrees.
    for (int hour = 0; hour < 12; ++hour)
        dial += fill(lettering(hours[hour], 9.5), ink).at(0, -34).rotated(30 * hour);
    const Path chain = "M0 -76 C20 -130 110 -110 120 -50 C128 0 190 10 230 -30";
    const Node gold{dot({}, 54, brass), rect({-7, -68, 14, 16}, brass, 4),
                    ovalLine({0, -70}, {13, 11}, brass, 4), line(chain, brass, 7).dotted(8)};
    return {gold.filtered(relief({.softness = 2.4, .depth = 4})),
            dial.stroked(ink, .01),
            ovalLine({}, {45}, ink, 1.2),
            line("M-9 -36 L0 0 L-1 -24", "#1c2448", 2.2),
            dot({}, 3.4, ball(brass)),
            fill("M-38 -10 A40 40 0 0 1 6 -39 Q-24 -30 -38 -10Z", white).opacity(.6)};
}

Node foldingRule() {
    Node arm = rect({0, -11, 270, 22}, face("#d8b468")).stroked(ink, .8);
    // Every fourth mark runs to the middle of the arm and meets an inch figure: mark 4 and inch 1
    // both fall on 34, mark 40 and inch 10 both on 250.
    for (int mark = 1; mark < 42; ++mark)
        arm += line(segment({mark * 6. + 10, -11}, {mark * 6. + 10, mark % 4 ? -6. : 0}), ink, .8);
    for (int inch = 1; inch <= 10; ++inch)
        arm += fill(lettering(std::to_string(inch), 8), ink).at(inch * 24 + 10, 5);
    arm += rect({262, -11, 9, 22}, sheen(brass));
    return {arm.rotated(17), arm, dot({}, 15, sheen(brass)).stroked(ink, .8), dot({}, 4, ball(iron))};
}

Node driedRose(Random random) {
    const Node sprig = shape("M0 0 C10 -22 42 -22 58 0 C42 18 12 18 0 0Z", face("#5c6034"));
    const Node veined{sprig,
                      line("M0 0 H54 M14 0 l10 -11 M26 0 l10 -10 M14 0 l10 9 M26 0 l10 8", "#2c3018", .9)};
    Node bloom;
    // Petals go from the outermost inwards, each smaller and laid over the last, down to a scale
    // of .16 for petal 21. More than 25 petals would bring the scale to zero and below. Turns of
    // 137.5 degrees bring no two of the 22 to the same angle.
    for (int petal = 0; petal < 22; ++petal) {
        const Colour red = tone("#9a2838", random.between(-.25, .05));
        const Paint cupped = linear({{0, tone(red, .16)}, {.14, red}, {.7, tone(red, -.75)}});
        bloom += fill("M0 8 C-24 0 -38 -22 -24 -38 Q-12 -48 0 -44 Q14 -50 26 -37 C38 -22 24 0 0 8Z", cupped)
                     .stroked(tone(red, -.7), .8)
                     .scaled(1 - petal * .04)
                     .rotated(petal * 137.5);
    }
    return {line("M0 0 C70 16 150 -6 260 22", "#38341c", 6), veined.rotated(-42).at(90, 6),
            veined.rotated(50).at(140, 8), bloom.filtered(billow({12}, 5, .2))};
}

Node envelope() {
    const Rect pocket{-170, -105, 340, 210};
    return Node{rect(pocket, face("#cdb488"), 3),
                fill("M-170 -105 L-20 10 L-170 105Z", "#c0a678").stroked("#7a5c38", 1),
                fill("M170 -105 L20 10 L170 105Z", "#c6ac7e").stroked("#7a5c38", 1),
                fill("M-170 -105 L-16 20 Q0 30 16 20 L170 -105Z", face("#dcc598")).filtered(lying(2))}
        .filtered(grain({.frequency = {.3, .3}, .strength = .12}));
}

Node seal() {
    Random random("letter seal");
    Node wax;
    // Stopping at 359 gives nine blobs, from 0 to 320 degrees, without one at 360 on top of the
    // first.
    for (double angle : steps(0, 359, 40))
        wax += dot(polar({random.between(13, 17)}, angle), 15, "#9c2026");
    return {Node{wax, dot({}, 16, "#9c2026")}.filtered(relief({.softness = 2.4, .depth = 5, .shine = .5})),
            dot({}, 20, "#6c1218"),
            things::crescent("#b83034").scaled(1.3).filtered(relief({.softness = 1, .shine = .5}))};
}

Node letter() {
    Random random("the letter");
    const Rect sheet{-185, -250, 370, 500};
    Node foxing;
    for (int spot = 0; spot < 26; ++spot) {
        const Point place = random.within(sheet.inset(24));
        foxing += glow(place, {random.between(4, 24)}, "#a8783c", .2);
    }
    // The two folds part the sheet into panels of 166, 168 and 166, with shade gathering in the 36
    // above each fold.
    for (double y : {-84, 84})
        foxing += Node{rect({sheet.x, y - 36, sheet.width, 36}, linear({{0, oak, 0}, {1, oak, .24}})),
                       line(segment({sheet.x, y + 1}, {sheet.right(), y + 1}), cream, 1.4)};
    const Node crest{things::crescent("#6a4a78").scaled(1.2),
                     mirrored(curl("#6a4a78").scaled(1.1).at(18, 4))};
    const Path writing[] = {things::handwriting(random, {-150, -160, 130, 1}, 26),
                            things::handwriting(random, {-150, -122, 304, 270}, 26),
                            things::handwriting(random, {10, 192, 140, 1}, 40)};
    Node page{
        Node{rect(sheet, radial({{.5, "#f0e2bc"}, {1, "#d2b880"}}, {.radius = .72}), 2), foxing}.filtered(
            grain({.frequency = {.3, .3}, .strength = .12, .octaves = 2})),
        crest.at(0, -212), line("M-40 66 q80 -5 180 -1 M-30 71 q80 -4 160 -1", "#8c1c20", 1.8),
        line("M0 214 q70 -14 146 -8 q-60 4 -96 18", writingInk, 1.3)};
    for (const Path& words : writing)
        page += line(words, writingInk, 1.35).opacity(.88);
    return page;
}

// Shared by photograph() and readLetter(), so that the glow is projected through the same view as
// the painted box.
Stance posedBox() {
    return {{{0, -310}, 810, 150}, {.z = 340}, 24};
}

Node photograph() {
    Random random("photograph");
    // Each row mixes red, green and blue into one channel and adds a constant, so black turns to a
    // dark brown of .1, .055, .02, and white to full red and green with .88 of blue. Alpha passes
    // unchanged.
    const Filter sepia = defineFilter(
        R"(<feColorMatrix values=".5 .6 .3 0 .1  .42 .5 .25 0 .055  .3 .36 .2 0 .02  0 0 0 1 0"/>)", 0);
    const Rect card{-200, -160, 400, 320}, print{-180, -140, 360, 262};
    Node studio;
    // Strips 31 wide at steps of 30 overlap, so that no gap shows between them. The last one lies
    // outside the print and is cut off by the clip.
    for (double x : steps(-180, 180, 30))
        studio += rect({x, -140, 31, 170}, tube(tone("#8a8478", random.spread(.12))));
    studio += Node{glow({0, -30}, {220, 150}, white, .55),
                   rect({-180, -14, 360, 140}, linear({{0, "#8c867c"}, {1, "#b8b0a0"}})),
                   contactShadow({130, 36}).at(posedBox()({})),
                   solid(things::antiqueBox(), posedBox()),
                   rect(print, radial({{.55, black, 0}, {1, black, .6}}, {.radius = .72})),
                   scuffs(random, print, {.count = 30, .length = 20})};
    return {rect(card, "#e8dab8"), rectLine(card, "#e8dab8", 8).dotted(10),
            studio.clipped(print).filtered(sepia), rectLine(print, "#5a4028", 1.2),
            line(things::handwriting(random, {-80, 146, 170, 1}, 20), writingInk, 1.1)};
}

Picture table() {
    // Wood, rose and dust each draw from a named fork, so that a change to one leaves the others
    // as they were.
    const Random random("hall table");
    Random air = random.fork("dust");
    const Node oddments{pocketWatch().rotated(24).at(110, 190), foldingRule().rotated(-17).at(680, 566),
                        driedRose(random.fork("rose")).rotated(26).at(950, 76)};
    return View{lanternLight(), stage}.backdrop(
        {tableTop(random.fork("wood")), oddments.filtered(lying(6))},
        motes(air, stage, {.count = 60, .colour = cream, .radius = 1.8}));
}

// Starts 230 to the left of the resting place and 170 below it, by the envelope, and arrives at
// frame 28.
Key letterSliding(int frame) {
    const double left = 1 - glide(frame, slides, shown);
    return {.x = -230 * left, .y = 170 * left};
}

// The hand sets out at frame 24, before the letter lies still at 28, rests from 47 to 57, then
// draws back by .3 of the way, which is 204 across and 99 down.
Key handComing(int frame) {
    const double away = 1 - glide(frame, shown - 4, spoken - 10) + .3 * ramp(frame, spoken, spoken + 10);
    return {.x = 680 * away, .y = 330 * away};
}

} // namespace

void readLetter(Shot& shot) {
    const View view{lanternLight(), stage};
    shot.camera([](int frame) { return blend({{500, 400}, 1.14}, {}, glide(frame, -10, spoken)); });
    shot.add(table());
    // Added before the envelope, so that the envelope covers the letter's lower end while it
    // slides out.
    shot.add(view.sprite(letter().rotated(letterTilt).at(letterRest).filtered(lying(7)), {200, 20, 490, 600}),
             letterSliding);
    shot.add(view.sprite(
        Node{envelope(), seal().at(0, 18)}.rotated(-32).at(envelopeRest + Point{-60, 90}).filtered(lying(6)),
        {0, 350, 370, 370}));
    const Node picture = photograph().rotated(photographTilt).at(photographFromThumb);
    // The sprite's area ends at the stage's right and bottom edges, 1280 and 720. handComing()
    // pushes it only right and down, which keeps the cut sides out of view.
    shot.add(view.sprite(held(picture, 28).at(thumbRest).filtered(lying(12)), {570, 80, 710, 640}),
             handComing);
    // A point on the posed box, carried to where the photograph rests. photographTilt has no part
    // in this sum, so a new tilt moves the painted box but not this point.
    const Point eye = thumbRest + photographFromThumb + posedBox()({.y = 42}) + Point{5, 0};
    shot.add(Picture(glow({}, {76, 40}, "#6030ff", .7)),
             [=](int frame) {
                 // Adding the hand's offset keeps the glow on the photograph as it draws back
                 // after frame 57.
                 const Key hand = handComing(frame);
                 return Key{
                     .x = eye.x + hand.x, .y = eye.y + hand.y, .alpha = glide(frame, spoken - 12, spoken)};
             })
        .additive();
    shot.cue("t5", slides);
    shot.cue("t6", shown);
    shot.cue("a2", spoken);
    shot.cue("t7", spoken + 1); // At once, so that a2 is the current label only while its button is there.
    shot.fade(7, 8);
}

} // namespace level1::art::cut_scenes
