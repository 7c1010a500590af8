// Close-up a8: the candle is set and lit, and its heat browns the writing on the blank note.
#include "art/level1/bedroom/signs.h"
#include "art/level1/clues.h"
#include "art/level1/study/study.h"
#include "art/level_kit/emblems.h"
#include "levels/level1/answers.h"

#include <span>

namespace level1::art::study {
namespace {

// The heights are in the candlestick's own units, and scale turns them into picture units: the
// socket lies 23 * 8.6 = 197.8 above the foot, at y 368.2. Whatever is drawn at foot must use this
// same scale, or flame, match and clickable spots miss the candle.
constexpr double scale = 8.6, tilt = .24, socketHeight = 23;
constexpr Point foot{470, 566};
constexpr Point socket = foot - Point{0, socketHeight*scale}, wick = foot - Point{0, wickHeight*scale};
constexpr Point tableMiddle{630, 612}, noteRest{812, 392};

/// Frames of the three stages.
constexpr int candleSet = 16, struck = 25, kindled = 58, burning = 96;
// These frames must keep rising from candleSet to readable: the layers start and stop by them, and
// addNote compares them to choose how visible each sheet is. The last one is also the length of
// the clip.
constexpr int noteShown = 107, overFlame = 126, scorches = 140, browned = 176, readable = 200;
/// The eye follows the note up as it is brought over the flame, so that it can be read there.
constexpr double lookUp = 250;
/// Half the note, as it lies unfolded.
constexpr Point halfNote{250, 202};

// The lace is drawn as a flat circle and squashed at the end. The angles stop at 345 because 360
// would lay a second petal over the first.
Node doily() {
    Node lace = dot({}, 12, "#e8dfc8");
    for (double angle : steps(0, 345, 15)) {
        // The walnut spots pass for holes that show the table; nothing is really cut out.
        const Node petal{ovalLine({14, 0}, {2.6, 1.7}, "#e8dfc8", .55), dot({17.1, 0}, .7, "#e8dfc8"),
                         dot({14, 0}, .6, "#e8dfc8"), oval({10.2, 0}, {.9, .5}, walnut),
                         dot({8.2, 1}, .35, walnut)};
        lace += petal.rotated(angle);
    }
    return lace.scaled(scale * .78, scale * .23)
        .at(foot)
        .filtered(castShadow({.offset = {1, 2}, .softness = 1}));
}

/// A sheet that somebody held too near the flame.
Node scorchedLetter(Random& random) {
    // The burn reaches to 8 + 11 = 19 across, beyond the sheet's edge at 10.5, so it is clipped to
    // the paper before both are turned together.
    const Node burn{glow({8, 10}, {11}, "#6a3410", .9), glow({9, 12}, {6}, "#1c0e08")};
    return Node{writtenSheet(random), burn.clipped(Rect{-10.5, -14, 21, 28})}.rotated(-62).scaled(6.4, 2.1);
}

// Up is negative, so top falls by each thickness: -4.4, -7.8, -10.8. The books must be listed from
// the bottom up, as each is painted over the one beneath.
Node pileOfBooks() {
    Random random("table books");
    constexpr Book books[] = {{4.4, 25, "#2c4a58"}, {3.4, 22, "#6c2830"}, {3, 19, "#4c5a34"}};
    Node pile = contactShadow({15, 2.6});
    double top = 0;
    for (const Book& book : books) {
        const double half = book.height / 2;
        top -= book.thickness;
        const Path cover = polygon({{-half, 0}, {-half - .6, -3.4}, {half - 2.4, -3.4}, {half, 0}});
        pile += Node{shape(cover, face(tone(book.colour, .12)), .15),
                     bookSpine(random, book).rotated(90).at(-half, 0)}
                    .at(random.spread(1.4), top);
    }
    return pile;
}

// The wine is painted first, so that the translucent bowl lies over it. The rim repeats the last
// point of the bowl, radius 3.1 at height 13.4, and has to change with it.
Node wineGlass() {
    const Profile bowl = {{3.2, 0}, {3, .4}, {.5, 1}, {.4, 5.6}, {2.6, 7}, {3.6, 10}, {3.1, 13.4}};
    return {contactShadow(3.6), lathed({{.4, 6}, {2.3, 7.2}, {3, 9}}, "#5a1420", tilt, tube),
            lathed(bowl, "#a4b4c4", tilt).opacity(.4),
            ovalLine({0, -13.4}, {3.1, 3.1 * tilt}, white, .14).opacity(.6)};
}

// Candlestick, decanter and glass share one tilt, so that all their openings are seen from the
// same height. The doily comes before the candlestick that stands on it.
Node tableTop() {
    Random random("side table");
    const Radii radii{520, 138};
    const Node wood{oval(tableMiddle, radii, "#7d4a2a"),
                    figure(random, {80, 470, 1100, 240}, 80).clipped(ring(tableMiddle, radii))};
    return {wood.filtered(grain({.frequency = {.005, .25}, .strength = .3, .octaves = 2})),
            ovalLine(tableMiddle, radii, "#c89860", 4).opacity(.7),
            ovalLine(tableMiddle, {486, 124}, "#d8b070", 2).opacity(.6),
            pileOfBooks().scaled(6.4).at(304, 530),
            doily(),
            decanter(tilt).scaled(8).at(850, 530),
            wineGlass().scaled(8).at(962, 566),
            scorchedLetter(random).at(722, 560),
            Node{contactShadow({7, 2}), candlestick(tilt)}.scaled(scale).at(foot)};
}

// This is handed to lit as the light on the things and is not shown as a picture itself. The
// screened glows can only brighten the blue base.
Node dimLight() {
    return {rect(stage, "#2c3350"), glow({420, 420}, {480, 380}, "#7c84a0", .9),
            glow(socket, {200, 300}, "#705028", .7).screened(),
            glow({800, 480}, {480, 300}, "#b06028", .7).screened(), vignette(closeUp, .7)};
}

// It builds on dimLight and adds one warm pool, so the table keeps its look when the scene changes
// from unlit to lit.
Node candlelight() {
    return {dimLight(), glow(wick + Point{60, 160}, {720, 480}, "#c88838", .8).screened()};
}

// The origin is the tip of the wick, with the halo centred above it and the blue at the root
// painted last. Both the match and the candle use it, each at its own size.
Node brightFlame() {
    return {glow({0, -26}, {90, 110}, lampGlow, .55), flame().scaled(3, 3.6).filtered(blur(1)),
            glow({0, -3}, {8, 7}, "#4a6ad8", .6)};
}

// A pose tied to a frame. Kept in a list, one movement can be given to several layers, which then
// stay together.
struct Step {
    int frame;
    Key pose;
};

void follow(const Layer& layer, std::span<const Step> steps) {
    for (const Step& step : steps)
        layer.key(step.frame, step.pose);
}

void addMatch(Symbol& clip) {
    const Node match{rect({0, -4, 170, 8}, tube("#e0c088", downwards), 2),
                     oval({2, 0}, {12, 7.5}, ball("#b02820"))};
    // Offsets from the wick, where the layers are placed. The match dips to the box at frame 22,
    // is dragged up and across by 26, and reaches the wick at 54, four frames before the candle
    // takes fire. It has faded out by 90.
    constexpr Step stroke[] = {{candleSet + 1, {.x = 330, .y = 150, .alpha = 0}},
                               {struck - 3, {.x = 270, .y = 212}},
                               {struck + 1, {.x = 390, .y = 128, .ease = Ease::QuadIn}},
                               {struck + 10, {.x = 370, .y = 70, .ease = Ease::QuadOut}},
                               {kindled - 4, {.x = 4}},
                               {kindled + 8, {.x = 6, .y = 2}},
                               {kindled + 22, {.x = 190, .y = 40}},
                               {burning - 6, {.x = 300, .y = 110, .alpha = 0}}};
    clip.add(prop(Matchbox).scaled(2.4).rotated(-12).filtered(castShadow({.offset = {6, 10}, .softness = 6})))
        .at(wick + Point{290, 140})
        .frames(candleSet + 1, struck + 18)
        .key(candleSet + 1, {.y = 60, .alpha = 0})
        .key(struck - 4, {})
        .key(struck + 6, {})
        .key(struck + 18, {.y = 90, .alpha = 0});
    // The head lies at the match's origin, so turning the stick leaves the head on the path.
    follow(clip.add(match.rotated(18)).at(wick).frames(candleSet + 1, burning - 6), stroke);
    // The same stroke keeps this flame on the head of the match. Its layer begins only at struck +
    // 1, so nothing burns before the strike.
    follow(clip.add(brightFlame().scaled(.8).at(0, 6)).at(wick).frames(struck + 1, burning - 6), stroke);
    // The flash sits at 385, 125 from the wick, close to where the stroke ends at 390, 128. It has
    // to be moved along with that step.
    clip.add(glow({}, {110}, "#fff0c0"))
        .at(wick + Point{385, 125})
        .frames(struck, struck + 9)
        .additive()
        .key(struck, {.scale = .3})
        .key(struck + 2, {})
        .key(struck + 9, {.scale = .5, .alpha = 0});
}

void addFlame(Symbol& clip) {
    const Layer fire = clip.add(brightFlame()).at(wick + Point{0, 4}).from(kindled).passive();
    fire.key(kindled, {.scale = .2})
        .key(kindled + 12, {.scale = 1.1, .rotation = 7})
        .key(kindled + 24, {.scale = .92, .rotation = -5});
    // These two keys hold the flame still until the note has appeared. Without the second it would
    // start sinking at burning, while the scenery does not move before noteShown.
    fire.key(burning, {});
    fire.key(noteShown, {});
    // From here on the flame is lowered by lookUp, just as the scenery is, or it would part from
    // the wick. Every 8 frames from 126 to 174 it stretches to 1.1 or shrinks to .9 and leans the
    // other way.
    for (int frame = overFlame, side = 1; frame < browned; frame += 8, side = -side)
        fire.key(frame, {.y = lookUp, .scaleY = 1 + .1 * side, .rotation = 4. * side});
    fire.key(browned, {.y = lookUp});
    fire.key(readable, {.y = lookUp, .scaleY = 1.15});
}

Node blankNote() {
    return prop(BlankNote).rotated(90).scaled(5.1, 5.3).filtered(
        castShadow({.offset = {5, 7}, .softness = 6}));
}

/// A line ruled by hand: it wanders a little, and the ink runs thin in places.
Node ruled(Random& random, Point from, Point to, Colour colour) {
    Path course(from);
    // The start is exact, but the four points after it are each shifted at random, the end
    // included. Strokes therefore need a little extra length if they are to cross.
    for (double share : steps(.25, 1, .25))
        course.lineTo(between(from, to, share) + Point{random.spread(1.6), random.spread(1.6)});
    return line(course, colour, random.between(1.6, 2.8)).opacity(random.between(.55, .95));
}

/// The grid that was written in something clear, brought out by the heat: every stroke browned unevenly,
/// darkest where the flame came nearest.
Node brownedWriting() {
    Random random("browned note");
    constexpr double side = 44;
    // The board is centred on the origin, so that the writing grows and turns about the middle of
    // the note.
    constexpr Rect board{-side * gridColumns / 2, -side * gridRows / 2, side * gridColumns, side * gridRows};
    const auto brown = [&] { return mix("#5a2c0c", "#a8642a", random.between(0, 1)); };
    Node ink;
    // There is one more line than there are columns. Each runs 3 past the board at both ends, so
    // that the outer lines still cross after their ends have wandered.
    for (int column = 0; column <= gridColumns; ++column)
        ink += ruled(random, board.point(column / double(gridColumns), 0) + Point{0, -3},
                     board.point(column / double(gridColumns), 1) + Point{0, 3}, brown());
    for (int row = 0; row <= gridRows; ++row)
        ink += ruled(random, board.point(0, row / double(gridRows)) + Point{-3, 0},
                     board.point(1, row / double(gridRows)) + Point{3, 0}, brown());
    // The signs are read from final_array5, so the picture follows that table. Cells run row by
    // row: with five columns, index 7 would be column 2 of row 1, its centre 2.5 * 44 = 110 across
    // and 1.5 * 44 = 66 down from the corner. The division by gridColumns must stay a whole-number
    // one.
    for (int index = 0; index < gridColumns * gridRows; ++index)
        if (const int piece = final_array5[index]; piece != emptyCell) {
            const Point cell{board.x + (index % gridColumns + .5) * side,
                             board.y + (index / gridColumns + .5) * side};
            // Pieces count from 1 and gridSigns from 0, hence the - 1. The test for emptyCell has
            // to come first.
            ink += level_kit::emblem(bedroom::gridSigns[piece - 1], brown())
                       .scaled(random.between(.72, .84))
                       .rotated(random.spread(7))
                       .at(cell + Point{random.spread(2), random.spread(2)})
                       .opacity(random.between(.7, 1));
        }
    // A faint, blurred copy of the same strokes goes under the sharp ones, as if the brown had
    // soaked into the paper.
    const Node bleed = ink.opacity(.35).filtered(blur(2.4, .2));
    return Node{glow({0, 0}, {250, 195}, "#d08c34", .4), glow({-150, 130}, {70, 50}, "#8a5018", .45),
                glow({-120, 150}, {120, 60}, "#6a3410", .3), bleed,
                ink.filtered(grain({.frequency = {.09}, .strength = .55, .octaves = 2}))}
        .scaled(1.22);
}

/// Finger and thumb pinching a corner of the note, the hand out of the picture above. The fingers go behind
/// the paper, the thumb over it.
Node pinch(double side) {
    constexpr Colour skin = "#d8a07c";
    const Node thumb{
        fill("M-10 -240 C-16 -120 -24 -6 -10 14 C-2 20 10 16 12 6 C16 -70 16 -160 14 -240Z", tube(skin)),
        fill("M-6 8 C-2 12 6 12 8 4 C4 6 -2 6 -6 8Z", "#f0d0bc").opacity(.8)};
    const Node fingers{
        fill("M-26 -240 C-34 -140 -30 -60 -24 -38 H2 C4 -80 8 -160 4 -240Z", tube(tone(skin, -.3))),
        fill("M10 -240 C8 -150 14 -70 18 -38 H40 C44 -90 40 -170 36 -240Z", tube(tone(skin, -.45)))};
    // The hand is turned first and mirrored afterwards, so that the two lean in opposite ways.
    // They end up 250 - 40 = 210 to either side of the middle, 168 above it.
    return Node{fingers, thumb.filtered(castShadow({.offset = {3, 5}, .softness = 4}))}
        .rotated(18)
        .scaled(side, 1)
        .at(side * (halfNote.x - 40), -halfNote.y + 34);
}

/// Held up over the candle, tipped back a little, once the eye has followed it up.
Key aboveFlame() {
    constexpr double scale = .72;
    // The layer rests at noteRest, so that is taken away again. Adding lookUp follows the lowered
    // wick, and half the note's height, 202 * .72 = 145.44, puts its lower edge roughly 82 above
    // the flame's root.
    constexpr Point centre = wick + Point{120, lookUp - 82 - halfNote.y * scale} - noteRest;
    return {.x = centre.x, .y = centre.y, .scale = scale, .scaleY = .96, .rotation = -2};
}

void addNote(Symbol& clip) {
    constexpr Point held = wick - noteRest + Point{40, lookUp - 92};
    // The low scaleY shows the sheet almost flat, held 92 above the lowered wick. The steps that
    // use it only shift it sideways and turn it, so that the heat seems to pass over the paper.
    const auto warming = [&](double across, double rotation) {
        return Key{.x = held.x + across, .y = held.y, .scaleX = .62, .scaleY = .33, .rotation = rotation};
    };
    // Note, writing and hands all follow this one course and so move as a single thing. Only alpha
    // differs, and it is overwritten between the calls, which makes their order matter: the blank
    // note needs the values written here.
    Step course[] = {{burning + 1, {.x = 200, .y = 160, .scale = .5, .rotation = 24, .alpha = 0}},
                     {noteShown, {.scale = .7, .rotation = 6}},
                     {overFlame, warming(40, -3)},
                     {scorches, warming(-14, -5)},
                     {scorches + 18, warming(44, -1)},
                     {browned, warming(0, -4)},
                     {readable, aboveFlame()}};
    follow(clip.add(blankNote()).at(noteRest).from(burning + 1), course);
    // The writing is invisible up to frame 140, half there at 158 and complete at 176. It lies
    // over the blank note, which stays visible beneath it.
    for (Step& step : course)
        step.pose.alpha = step.frame <= scorches ? 0 : step.frame < browned ? .5 : 1;
    follow(clip.add(brownedWriting()).at(noteRest).from(scorches), course);
    // The hands are hidden up to noteShown and fade in while the note is carried to the flame.
    for (Step& step : course)
        step.pose.alpha = step.frame <= noteShown ? 0 : 1;
    for (double side : {-1, 1})
        follow(clip.add(pinch(side)).at(noteRest).from(burning + 1).masked(closeUp).passive(), course);
    const Node wisp =
        line("M0 0 C-16 -22 18 -36 2 -60 S-6 -84 6 -100", "#d8d0c8", 7).opacity(.45).filtered(blur(4, 1));
    // By now the scenery has been lowered, so the smoke also starts from lookUp, 90 above the
    // wick, about where the sheet is held.
    clip.add(wisp)
        .at(wick + Point{10, lookUp - 90})
        .frames(scorches + 4, browned)
        .key(scorches + 4, {.scale = .3, .alpha = 0})
        .key(scorches + 18, {.scale = .7})
        .key(browned, {.y = -10, .alpha = 0});
}

// Layers are added from back to front: scenery, candle, lit scenery, match, flame, note. The unlit
// scenery stays until burning - 1, well after the lit one has faded in over it at kindled + 22, so
// the change leaves no gap.
Symbol closeUpOfCandlestick() {
    const Node distance = roomBehind({790, 470}, 2.8, 7);
    const Node candle = candleInStick().scaled(scale).at(foot);
    const Rect stick{foot.x - 130, 120, 260, 480};
    Symbol clip(readable);
    clip.label("a1", 1).label("a2", candleSet).label("a3", burning).label("a4", readable);
    clip.label("strike", struck).label("note", noteShown).label("scorch", scorches + 6);
    clip.add(Picture({distance, rect(closeUp, plum).opacity(.35), lit(dimLight(), tableTop())}, closeUp))
        .until(burning - 1);
    // The candle is a layer of its own because it is lowered into the stick from 130 above. The
    // lit scenery already contains a candle, so this one can go once that has fully appeared.
    clip.add(lit(dimLight(), candle))
        .frames(2, burning - 1)
        .key(2, {.y = -130, .alpha = 0})
        .key(7, {.y = -70, .ease = Ease::Linear})
        .key(candleSet - 2, {.ease = Ease::QuadIn});
    // The lit scenery is drawn lookUp taller at the top. When it slides down by 250 this extra
    // part comes into view, where there would otherwise be an empty strip; the mask hides whatever
    // lies outside the close-up.
    const Rect reaching{closeUp.x, closeUp.y - lookUp, closeUp.width, closeUp.height + lookUp};
    clip.add(Picture({roomBehind({790, 470}, 2.8, 7, reaching), rect(reaching, plum).opacity(.35),
                      glow(wick, {420, 380}, lampGlow, .3), lit(candlelight(), {tableTop(), candle}),
                      dust({300, 110, 340, 300}, lampGlow)},
                     reaching))
        .from(kindled)
        .fadeIn(kindled, kindled + 22)
        .masked(closeUp)
        .key(noteShown, {})
        .key(overFlame, {.y = lookUp});

    addMatch(clip);
    addFlame(clip);
    addNote(clip);
    // The three spots begin at the frames labelled a1, a2 and a3. The area stays the same while
    // the point moves up from the socket to the wick and then to 90 above it.
    addLockedSpot(clip, 1, stick, socket);
    addLockedSpot(clip, candleSet, stick, wick);
    addLockedSpot(clip, burning, stick, wick - Point{0, 90});

    Symbol panel;
    panel.add("mc8", clip);
    return panel;
}

const Export a8("VRN_1", "a8", closeUpOfCandlestick);

} // namespace

Node candlestick(double tilt) {
    // Pairs of radius and height, from the foot up. The profile must end at socketHeight, since
    // the dark opening and the socket point of the close-up are both placed by it.
    const Profile stem = {{7, 0},      {7.4, .7},   {6.8, 1.4},  {5, 1.7},   {4.8, 2.8},
                          {1.2, 4.4},  {1, 6},      {2.8, 6.8},  {.8, 7.8},  {3.4, 10.4},
                          {1.2, 14.4}, {.8, 16},    {2.4, 16.7}, {.6, 17.6}, {5, 18.6},
                          {5.4, 19.1}, {1.8, 19.2}, {2.7, 20.4}, {2.2, 22},  {3.2, socketHeight}};
    const Node oldWax = fill("M-4.9 -19 Q-3.4 -19.4 -1.6 -18.2 q.2 1.3 -.6 1.1 q-.4 -.9 -.9 -.3 q.5 3 -.5 3 "
                             "t-.4 -3.2 q-.9 -.2 -.9 -1Z",
                             tube("#eadcb8"));
    return {lathed(stem, brass, tilt),
            oval({0, -socketHeight}, {2.4, 2.4 * tilt}, "#1c1008").stroked(tone(brass, .6), .2), oldWax};
}

// The candle goes 2 units down into the socket: its top is at -wickHeight and its bottom at -21.
// Dividing by 100 takes the prop to be 100 tall.
Node candleInStick() {
    constexpr double length = wickHeight - socketHeight + 2;
    // What lies below the rim is cut away, with a slight curve to follow the opening. The path
    // ends at -50, so a taller candle would lose its top. Clipping comes after scaling and placing
    // because the path is in the candlestick's units.
    const Path aboveSocket = "M-9 -50 H9 V-23 H2.4 Q0 -21.9 -2.4 -23 H-9Z";
    return prop(Candle).scaled(length / 100).at(0, length / 2 - wickHeight).clipped(aboveSocket);
}

// The port is painted before the flask and kept narrower than it, so that it seems to be inside.
// The stopper is raised by 24, the height of the flask's last point.
Node decanter(double tilt) {
    constexpr Colour crystal = "#7c90a4";
    const Profile flask = {{6, 0}, {9, 2}, {9.4, 7}, {6, 13}, {1.8, 17}, {1.8, 23}, {3.2, 24}};
    const Node port = lathed({{5.6, .5}, {8.5, 2.2}, {8.8, 6}}, "#4a101c", tilt, tube);
    const Node stopper = lathed({{1.2, 0}, {1, 1.4}, {3, 3.6}, {2, 6}, {0, 7}}, crystal, tilt);
    return {contactShadow(9), port, lathed(flask, crystal, tilt).opacity(.35), stopper.opacity(.6).at(0, -24),
            line("M-6.6 -4 Q-7 -9 -3.4 -12.6", white, .35).opacity(.5)};
}

} // namespace level1::art::study
