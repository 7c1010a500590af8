// Close-up a6: the bookcase gives up its secret one layer at a time, and at last the iron key.
#include "art/level1/study/secret.h"

#include "art/level1/clues.h"
#include "art/level_kit/widgets.h"
#include "levels/level1/answers.h"

namespace level1::art::study {
namespace {

// Builds one long clip whose frames take the bookcase from shut to giving up its key, and sets it
// on an unmoving painted backdrop. Drawings arrive in centimetres from the middle of the bay, and
// the onStage overloads turn them into stage units. Layers go in from back to front: clockwork,
// tiles, books, then the two cover halves. A layer slides off between two resting frames to bare
// what already stands behind it. At a resting frame, still pictures give way to parts that can be
// touched, so the ranges on either side must meet without a gap.
constexpr double scale = 6.2;
constexpr Point middle = closeUp.centre() - Point{0, 26}; // The tiles stay clear of the message box.

/// The frames of the labels a2 to a6.
constexpr int wantsBooks = 24, wantsTiles = 48, wantsWinding = 78, wantsToggles = 126, givesKey = 160;
// Frame 90, when the gears start. The winding key is home at 88 and turns until 108, so the wheels
// follow it two frames late.
constexpr int wound = wantsWinding + 12;

constexpr Point onStage(Point point) {
    return middle + point * scale;
}

// The corner is moved and scaled, but the size is scaled alone: niche, 112 by 35, becomes 694.4 by
// 217 on the stage.
constexpr Rect onStage(Rect area) {
    const Point corner = onStage(area.point(0, 0));
    return {corner.x, corner.y, area.width * scale, area.height * scale};
}

Node onStage(const Node& drawing) {
    return drawing.scaled(scale).at(middle);
}

/// Slides a layer out of its opening between two frames.
void slideAway(const Layer& layer, Rect opening, Point direction, int first, int last) {
    // The mask stays over the opening while the layer moves, so the layer seems to pass behind the
    // woodwork. A direction of length 1 carries it one whole opening, just out of sight by the
    // last frame, after which it is gone.
    const Rect window = onStage(opening);
    layer.until(last).masked(window).key(first, {}).key(
        last, {.x = direction.x * window.width, .y = direction.y * window.height});
}

/// A gleam that says a step has been done.
void addGleam(Symbol& clip, Point centre, Radii reach, int first) {
    // The centre is in centimetres, but the reach is already in stage units and is not scaled.
    clip.add(Picture(glow({}, reach, lampGlow, .7)).withDetail(.3))
        .at(onStage(centre))
        .frames(first, first + 16)
        .additive()
        .passive()
        .key(first, {.alpha = 0})
        .key(first + 5, {})
        .key(first + 16, {.alpha = 0});
}

/// Breathes round the toggles until the player looks closer.
Symbol beckoningGlow() {
    // The first and last keys share an alpha of .25, so the loop joins without a jump; the peak is
    // at frame 30.
    constexpr int breath = 60;
    Symbol pulse(breath);
    const Node halo = rectLine(onStage(togglePlate), lampGlow, 9, 6).filtered(blur(6, .2));
    pulse.playing().add(halo).key(1, {.alpha = .25}).key(breath / 2, {}).key(breath, {.alpha = .25});
    return pulse;
}

/// The winding key as it stands in its socket, seen end-on: the wings of its bow face the eye and its shank
/// runs away into the clockwork.
Node windingKeyEndOn() {
    const Path wing =
        "M1.2 -1.3 C3 -4.6 7.2 -5.6 8.4 -2.6 C9.2 -.4 8.4 2.8 5.6 2.6 C3.6 2.4 2.2 1.6 1.2 1.3Z";
    const Node wings{mirrored(shape(wing, metal(tone(brass, .15), downwards), .3)),
                     mirrored(fill(wing, black).opacity(.5).scaled(.55).at(2.4, .2))};
    const Node collar{dot({}, 2.2, ball(tone(brass, -.1))), ovalLine({}, {2.2}, tone(brass, -.6), .25),
                      dot({-.5, -.6}, .6, tone(brass, .6)).opacity(.8)};
    return Node{wings, collar}.scaled(1.5).filtered(
        castShadow({.offset = {.6, 1.1}, .softness = .6, .strength = .85}));
}

/// Pushed home out of the eye's side, then wound two full turns round its own axis.
void addWindingKey(Symbol& clip, const View& view) {
    // From frame 88 to 108 it turns 720 degrees, 36 a frame. A whole number of turns brings the
    // bow back to the angle at which it went in.
    const int home = wound - 2, turned = wound + 18;
    clip.add(view.sprite(onStage(windingKeyEndOn().at(socketPlace))))
        .frames(wantsWinding + 1, givesKey)
        .pivot(onStage(socketPlace))
        .key(wantsWinding + 1, {.x = 40, .y = 50, .scale = 1.7, .rotation = -30, .alpha = 0})
        .key(wantsWinding + 5, {.x = 16, .y = 20, .scale = 1.3, .rotation = -12})
        .key(home, {.ease = Ease::QuadOut})
        .key(turned, {.rotation = 720});
}

void addClockwork(Symbol& clip, const View& view) {
    // The gears stand still from frame 124 to 127, so they are at rest while the clip waits at
    // 126. They then turn as far again by 158. Pivoting on its own centre keeps a wheel in place
    // as it spins.
    for (const Gear& wheel : gears)
        clip.add(view.sprite(onStage(gear(wheel))))
            .from(wantsTiles + 1)
            .pivot(onStage(wheel.centre))
            .key(wound, {})
            .key(wantsToggles - 2, {.rotation = wheel.degrees})
            .key(wantsToggles + 1, {.rotation = wheel.degrees})
            .key(givesKey - 2, {.rotation = 2 * wheel.degrees});
    clip.add(view.sprite(onStage(socket()))).from(wantsTiles + 1);
    // The plate comes in at frame 90, eight frames before its shutter starts to move. The same
    // picture then serves as the pressable one at 126, so the change does not show, and the solved
    // plate follows from 127.
    const Picture unsolved = view.sprite(onStage(toggles(false)));
    clip.add(unsolved).frames(wound, wantsToggles - 1);
    clip.add("zoom51", pressable(unsolved, onStage(togglePlate))).frame(wantsToggles);
    clip.add(beckoningGlow()).frame(wantsToggles).additive().passive();
    clip.add(view.sprite(onStage(toggles(true)))).from(wantsToggles + 1);
    slideAway(clip.add(view.sprite(onStage(toggleShutter()))).from(wantsTiles + 1), togglePlate, {0, -1},
              wound + 8, wantsToggles - 3);
    // Runs from frame 109 to 125, so it has faded out before the clip rests at 126.
    addGleam(clip, togglePlate.centre(), {190, 130}, wantsToggles - 17);
    addWindingKey(clip, view);
    // 30 cm wide and as high as the recess, so the touch area reaches well beyond the socket
    // itself.
    const Rect round = onStage(Rect{socketPlace.x - 15, recess.y, 30, recess.height});
    clip.add("t1", touchArea(round)).frame(wantsWinding).passive();
    addLockedSpot(clip, wantsWinding, onStage(recess), onStage(socketPlace));
}

void addTiles(Symbol& clip, const View& view) {
    std::vector<Picture> pictures;
    // Face 1 goes in first, so the order of the pictures follows the face numbers.
    for (int face = 1; face <= tileCount; ++face)
        pictures.push_back(tile(face).scaled(scale));
    Symbol loose = faces(pictures);
    // Scaled but not moved to the middle of the bay, because the symbol is drawn round its own
    // origin and gets its place when it is added below.
    loose.touch({tileArea.x * scale, tileArea.y * scale, tileArea.width * scale, tileArea.height * scale});

    // Three versions of the row take turns: as found on frames 25 to 47, five loose tiles on 48,
    // and the solved row from 49. The loose tiles bring no bed of their own, so the recess is
    // filled with the same colour for that one frame.
    clip.add(onStage(tileRow(tilesAsFound))).frames(wantsBooks + 1, wantsTiles - 1);
    clip.addFill(onStage(recess), tileBed).frame(wantsTiles);
    for (int place = 0; place < tileCount; ++place)
        clip.add("n" + std::to_string(place + 1), loose).at(onStage(tilePlace(place))).frame(wantsTiles);
    // Added after the clockwork, so it hides the gears until it drops away between frames 58 and
    // 77.
    slideAway(clip.add(onStage(tileRow(bookcaseTiles))).from(wantsTiles + 1), recess, downwards,
              wantsTiles + 10, wantsWinding - 1);
    addGleam(clip, recess.centre(), {380, 130}, wantsTiles + 1);
    // Present from the first frame and in front of the row as found, which comes in at 25 and is
    // bared from 31 on.
    slideAway(clip.add(view.sprite(onStage(tileShutter()))), recess, downwards, wantsBooks + 7,
              wantsTiles - 1);
}

void addBooks(Symbol& clip, const View& view) {
    // The key is in place from frame 127, behind the shelf halves, which begin to part at 130. At
    // 160 the touchable version takes over from the still picture.
    clip.add(view.sprite(onStage(keyOnVelvet()))).frames(wantsToggles + 1, givesKey - 1);
    clip.add("obj6", view.thing(onStage(keyOnVelvet()), onStage(Rect{-32, -34, 64, 28}))).frame(givesKey);
    clip.add(view.sprite(onStage(falseBooks()))).until(wantsBooks);

    for (int count = 0; const Gap& gap : gaps) {
        const std::string number = std::to_string(++count);
        // The numbers start at 1 and follow the order of gaps: r1 is the sun book, r2 the star
        // book and r3 the moon book. These pictures begin hidden.
        clip.add("r" + number, view.sprite(onStage(bookInGap(gap)))).frame(wantsBooks).hidden().passive();
        clip.holder("gap" + number).at(onStage(Point{gap.x, -18})).frame(wantsBooks);
    }
    // The false front parts beside the middle book and its halves slide away into the sides.
    constexpr double parting = 4.5;
    // The star book stands at 0 and is 9 cm wide, so a cut at 4.5 runs down its right edge and not
    // through a spine. The halves are 60.5 and 51.5 cm wide, and each one travels its own width.
    const Rect halves[] = {{niche.x, niche.y, parting - niche.x, niche.height},
                           {parting, niche.y, niche.right() - parting, niche.height}};
    for (double side = -1; const Rect& half : halves) {
        slideAway(clip.add(view.sprite(onStage(fullShelf().clipped(half)))).from(wantsBooks + 1), half,
                  {side, 0}, wantsToggles + 4, givesKey - 1);
        side += 2;
    }
    for (const Gap& gap : gaps)
        addGleam(clip, {gap.x, 2}, {80}, wantsBooks + 1);
    // The extra 10 cm take in the marked rail under the niche.
    const Rect shelf = onStage(Rect{niche.x, niche.y, niche.width, niche.height + 10});
    clip.add("tt", touchArea(shelf)).frame(wantsBooks).passive();
    addLockedSpot(clip, wantsBooks, shelf, onStage(Point{0, -18}));
}

Symbol closeUpOfSecret() {
    const View view{{rect(stage, "#282d48"), glow({1090, 300}, {420, 480}, "#54689c", .9),
                     glow({230, 600}, {700, 620}, "#a86c34", .7).screened(),
                     glow(middle, {560, 380}, "#7c6c5c", .85).screened(), vignette(closeUp, .7)}};
    Symbol clip(givesKey);
    // Gives a1 to a6 the frames 1, 24, 48, 78, 126 and 160.
    for (int stage = 1; int frame : {1, wantsBooks, wantsTiles, wantsWinding, wantsToggles, givesKey})
        clip.label("a" + std::to_string(stage++), frame);
    clip.label("panels", 3);
    addClockwork(clip, view);
    addTiles(clip, view);
    addBooks(clip, view);
    // The opening is the whole bay, so half a step is enough: 58 cm, the width of one cover half.
    for (double side : {-1, 1})
        slideAway(clip.add(view.sprite(onStage(cover(side)))), bay, {side / 2, 0}, 3, wantsBooks - 1);
    clip.touch(onStage(bay)).frame(1);

    // Moves the middle of secretBay, 160 cm above the bookcase's foot, to the origin, where bay
    // has its centre. Both are 116 by 76, so the cabinet fits the hole in the bookcase.
    const Node shelves = bookcaseFront().at(secretBay.centre() * -1);
    const Node beside{rect(closeUp, tone(walnut, -.6)), curtains().scaled(scale).at(1590, 1700)};
    Symbol panel;
    panel.add(view.backdrop({beside, onStage(Node{shelves, cabinet()})}));
    panel.add("mc6", clip);
    panel.add("cle7", level_kit::clueMark(bookcaseClue())).at(300, 180).hidden();
    return panel;
}

const Export a6("VRN_1", "a6", closeUpOfSecret);

} // namespace
} // namespace level1::art::study
