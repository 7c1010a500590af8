// The title, and the stormy moment that leads up to it.
#include "art/interface/reading_order.h"
#include "art/shell/logotype.h"
#include "art/shell/manor.h"
#include "art/shell/menu_widgets.h"
#include "art/shell/screens.h"
#include "art/shell/title_painting.h"

namespace menu_art {
namespace {

using ui::centred;
using ui::Icon;

/// The name and the main buttons stand one above the other, left of the house.
constexpr double column = 338;
// Shared by titleAnimation and titleScreen. The animation brings the name and the key to rest
// where the screen draws them, so nothing jumps when one takes over from the other.
constexpr Point namePlace{column, 236}, keyPlace{column + 8, 266};
constexpr double bottomRow = 638;

// The shell plays a sound on each of these frames of the animation.
constexpr int thunder = 17, keySpins = 22, pigeonsRise = 28, eagleCries = 63;
constexpr int lastFrame = 90;

/// Flies leftwards. `lift` runs from -1, wings down, to 1, wings up.
Node bird(double lift, Colour colour) {
    // The wing is drawn upwards from the body and lift scales its height: at .5 the tip is at -17
    // instead of -34, and a negative lift turns the wing below the body. The far wing is smaller,
    // tilted and drawn first, so it lies behind.
    const Node wing = fill(
        "M-7 0 C-12 -10 -9 -20 4 -34 L4 -28 L9 -30 L7 -23 L12 -23 L8 -16 L12 -14 C8 -9 8 -4 7 0Z", colour);
    return {wing.scaled(.9, lift * .85).rotated(-16 * lift), wing.scaled(1, lift),
            fill("M-21 0 L-17 -3 Q-13 -5 -9 -2 Q2 -3 11 -1 L23 -3 L24 4 L11 3 Q-4 8 -14 2Z", colour)};
}

// Holds each of the six poses for framesPerPose frames: 2 gives a clip of 12 frames, 5 a slower
// one of 30. The poses go down and come up again, so the sixth leads back to the first.
Symbol flapping(Colour colour, int framesPerPose) {
    constexpr double lifts[] = {1, .5, -.3, -.8, -.2, .6};
    Symbol flight(int(std::size(lifts)) * framesPerPose);
    flight.playing(60);
    int frame = 1;
    for (double lift : lifts) {
        flight.add(Picture(bird(lift, colour)).withDetail(1.6)).frames(frame, frame + framesPerPose - 1);
        frame += framesPerPose;
    }
    return flight;
}

void addBirds(Symbol& night) {
    Random random("pigeons");
    const Symbol pigeon = flapping("#c4d4e8", 2);
    for (int index = 0; index < 9; ++index) {
        // The nine birds leave two frames apart, from frame 28 to frame 44.
        const int start = pigeonsRise + index * 2;
        const Point way =
            polar({random.between(440, 540)}, -148 + index % 3 * 9) + Point{-45. * (index % 4), 0};
        // The positions in the keys are offsets from the place given by at. The flight ends on
        // frame 89, so that frame 90 holds no birds and matches the still title.
        night.add(pigeon)
            .at(manorDoorstep + Point{random.spread(70), -290})
            .frames(start, lastFrame - 1)
            .key(start, {.scale = .15, .rotation = 20, .alpha = .4})
            .key(lastFrame - 1, {.x = way.x,
                                 .y = way.y,
                                 .scale = random.between(.8, 1.3),
                                 .rotation = 30,
                                 .ease = Ease::Linear});
    }
    // A larger, slower bird that crosses the moon. It enters at x = 1310, beyond the right edge,
    // passes close to the moon on the frame of its cry, and leaves at 760, -70, above the top of
    // the stage.
    night.add(flapping(nightfall, 5))
        .at(titleMoon)
        .frames(eagleCries - 22, lastFrame - 1)
        .key(eagleCries - 22, {.x = 290, .y = 10, .scale = 1})
        .key(eagleCries, {.x = 40, .y = -45, .scale = 1.5, .rotation = 10, .ease = Ease::Linear})
        .key(lastFrame - 1, {.x = -260, .y = -260, .scale = 2, .rotation = 30, .ease = Ease::Linear});
}

Symbol playButton() {
    constexpr double width = 280, height = 92;
    // Drawn for the right end of the plaque; the mirrored pair added below supplies the left one.
    const Node tendril = ui::gilded(curl(ui::gold).scaled(1.5).at(width / 2 - 2, -2));
    Symbol button =
        ui::plaqueButton({.caption = "play", .width = width, .height = height, .icon = Icon::Play});
    button.add(mirrored(tendril)).passive();
    return button;
}

/// Hangs from the play button and says which level it opens.
void addLevelTag(Symbol& title, Point place) {
    const Rect tag = centred(156, 34);
    const Path outline = ui::rounded(tag, 18);
    // Word and number are separate symbols because they move by different distances when the
    // reading order is reversed. The word's box goes from -66..32 to -32..66 and the number's from
    // 28..66 to -66..-28, so they change sides within the same tag. A change to either box needs a
    // new shift.
    Symbol word, number;
    number.add("vTxt2", Field{{28, -17, 38, 34}, ui::labelText(22), "1"});
    title.add(Node{ui::enamel(outline, tag, "#2a1c24"), ui::giltRim(outline, 2.4)}).at(place).passive();
    word.add("txt2", Caption{"level", {-66, -17, 98, 34}, ui::labelText(20)});
    title.add(ui::shiftedForRightToLeft(word, 34)).at(place).passive();
    title.add("ltxt", ui::shiftedForRightToLeft(number, -94)).at(place).passive();
}

Caption buttonLabel(const std::string& id) {
    TextStyle style = ui::sceneText(17);
    // The box begins 35 below the button's centre, 4 clear of a button of radius 31, and its text
    // hangs from the top so that labels of one line and of two start level. Its width of 144 just
    // fits the pitch of 148 in the bottom row.
    style.atTop = true;
    return {id, {-72, 35, 144, 48}, style};
}

void addBottomRow(Symbol& title) {
    constexpr double pitch = 148, radius = 31;
    // This label is a child of its button and goes wherever the button goes. The labels of the
    // other two stand on the title itself and have to be given the same place as their buttons.
    Symbol leaderboard = ui::roundButton(Icon::Trophy, ui::indigo, radius);
    leaderboard.add("txt", buttonLabel("leaderboard")).passive();
    title.add("showlead", leaderboard).at(column - pitch, bottomRow);
    title.add("sharebtn", ui::roundButton(Icon::Share, ui::indigo, radius)).at(column, bottomRow);
    title.add(buttonLabel("share")).at(column, bottomRow).passive();
    title.add("promotion", ui::roundButton(Icon::Games, ui::indigo, radius)).at(column + pitch, bottomRow);
    title.add("txt3", buttonLabel("moreGames")).at(column + pitch, bottomRow).passive();
}

/// No gift is ever due, so the gift is scenery: a parcel and its label, left at the gate.
void addParcel(Symbol& title) {
    constexpr Point place{1062, 712};
    const Node parcel{
        contactShadow(24), shape("M-22 0 V-26 H14 V0Z", face("#4a3440")),
        shape("M14 0 V-26 L24 -32 V-7Z", "#241a2c"), shape("M-22 -26 L-11 -32 H24 L14 -26Z", "#6c5460"),
        line("M-4 0 V-26 L6 -32 M-22 -13 H14 L24 -19 M1 -29 c-16 -12 -16 4 0 0 c14 -14 18 2 0 0", "#a08860",
             1.4)};
    // The parcel is drawn upwards from its base at y = 0, and the rectangle for presses reaches a
    // little beyond the drawing. The label shares this origin, so both must be moved together.
    title.add("bonus", pressable(parcel, {-24, -40, 50, 42})).at(place);
    title.add("GiftTimer", shape("M-5 -16 L-15 -12 L-17 -2 L-8 -1 L-4 -10Z", "#9c9080")).at(place).passive();
}

} // namespace

Symbol titleAnimation() {
    Symbol night(lastFrame);
    night.playing(60).stopAt(lastFrame);
    // The pivot keeps the tower window still while the painting draws back from 1.22 to its
    // natural size, which is the size titleScreen shows.
    night.add(titlePainting())
        .pivot(manorDoorstep + towerWindow)
        .key(1, {.scale = 1.22})
        .key(lastFrame, {.ease = Ease::QuadOut});
    // The dark thins slowly to .6 by frame 16 and is gone on 17, the frame of the thunder. That
    // one-frame drop is what makes the flash sudden.
    night.addFill(stage, nightfall)
        .key(1, {})
        .key(thunder - 1, {.alpha = .6})
        .key(thunder, {.alpha = 0})
        .until(thunder);
    // Flares at once, sinks, flares again at frame 25 and dies away by 41. It lies above the
    // painting but below the birds, the key and the name, which are added later.
    night.add(lightning())
        .additive()
        .frames(thunder, thunder + 24)
        .key(thunder, {})
        .key(thunder + 5, {.alpha = .45})
        .key(thunder + 8, {.alpha = .8})
        .key(thunder + 24, {.alpha = 0});
    addBirds(night);
    // Starts small and unseen, a turn and a half back and 60 to the left, and comes to rest
    // upright on frame 63.
    night.add(logotypeKey())
        .at(keyPlace)
        .key(keySpins, {.x = -60, .scale = .2, .rotation = -540, .alpha = 0})
        .key(eagleCries, {.ease = Ease::QuadOut});
    night.add(logotype()).at(namePlace).key(44, {.scale = 1.14, .alpha = 0}).key(76, {.ease = Ease::QuadOut});
    return night;
}

// Draws the settled state of titleAnimation and adds what can be pressed. The painting goes first,
// as later layers cover earlier ones.
Symbol titleScreen() {
    Symbol title;
    title.add(titlePainting());
    title.add(logotypeKey()).at(keyPlace);
    title.add("logotype", logotype()).at(namePlace);
    const TextStyle motto{.size = 24, .colour = "#d5e4f5", .italic = true, .shadow = true};
    title.add("txt1", Caption{"motto", centred(560, 40, {column, 312}), motto});
    title.add("start_mc", playButton()).at(column, 402);
    addLevelTag(title, {column, 455});
    const ui::Plaque levels{
        .caption = "levels", .colour = ui::peacock, .width = 230, .height = 66, .icon = Icon::Map};
    title.add("levelbtn", ui::plaqueButton(levels)).at(column, 530);
    addBottomRow(title);
    addParcel(title);
    addPurse(title, 116, "mcearn");
    // Centred on the top row and added after the purse, so that it lies over it.
    title.add("earnbtn2", touchArea({16, topRow - 32, 150, 64}));
    addNewsButton(title, titleNewsButtonX);
    title.add("setting_mc1", ui::roundButton(Icon::Settings)).at(1228, topRow);
    // An empty holder, added last so that its contents stand above the rest of the title.
    title.holder("BonusBox").hidden();
    return title;
}

} // namespace menu_art
