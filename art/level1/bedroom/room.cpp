// The bedroom at night (main2): a lamp by the bed, the moon on the lake, a candle at the dressing table.
#include "art/level1/bedroom/chest.h"
#include "art/level_kit/widgets.h"

namespace level1::art::bedroom {
namespace {

// Builds the night bedroom as one Symbol, from the back of the picture to the front. The sights
// defined first move the room's view to the foot of a piece of furniture, so that piece is drawn
// in its own coordinates. A single light map goes into the View, and backdrop, furniture and
// foreground are all made through that View. Haze and touch areas are added after them, so the
// order of the calls in bedroom() is also the order of the layers.
const Sight atWardrobe = roomSight.from(wardrobeFoot), atNightstand = roomSight.from(nightstandFoot),
            atCabinet = roomSight.from(cabinetCentre), atBed = roomSight.from(bedFoot),
            atChest = roomSight.from(chestFoot), atWindow = roomSight.from(windowFoot),
            atDressingTable = roomSight.from(dressingTableFoot);

/// Of mov10 to mov16.
constexpr Rect hotspots[] = {
    {334, 345, 100, 100}, // the diary
    {800, 380, 116, 100}, // the casket
    {460, 370, 260, 110}, // the quilt
    {962, 280, 150, 150}, // the mirror
    {466, 500, 250, 170}, // the chest
    {125, 220, 130, 240}, // the wardrobe
    {302, 175, 116, 135}, // the cabinet
};

// Heights in a Position grow upwards, so adding 44 lifts the flame above the lamp's foot. The
// light map and the haze both ask here, which keeps the glow on the furniture and the glow in the
// air at one point.
Point lampFlame() {
    return atNightstand({lampFoot.x, lampFoot.y + 44, lampFoot.z});
}

Node lightMap() {
    const Point candle = atDressingTable(candleWick);
    // Order matters: the cool glows and the moonlit patch go down first, and the lamp and candle
    // are screened over them, so they brighten what is there. The last four glows follow the
    // vignette, which therefore does not darken them.
    return {
        rect(stage, "#242840"),
        glow({700, 370}, {760, 450}, "#434e6c", .9), // the whole room
        glow({850, 400}, {220, 240}, "#6486b0", .8), // window seat
        glow({700, 400}, {150, 170}, "#6080a8", .6), // window side of the bed
        glow({690, 590}, {260, 120}, "#54688c", .7), // chest
        moonlitPatch(atWindow),
        glow(lampFlame(), {400, 380}, "#c87c34", .9).screened(),
        glow({560, 410}, {190, 110}, "#80603c", .7).screened(), // pillows
        glow({330, 590}, {240, 90}, "#70482c", .6).screened(),  // floor by the lamp
        glow(candle, {220, 250}, "#b8702c", .8).screened(),
        level_kit::vignette(stage),
        glow({570, 570}, {200, 120}, "#6c5438", .75).screened(), // the chest's brass
        glow({590, 130}, {260, 90}, "#585460", .7).screened(),   // canopy
        glow({190, 310}, {130, 200}, "#504434", .6).screened(),  // wardrobe
        glow({1225, 400}, {70, 170}, "#504040", .5).screened(),  // dress form
    };
}

// Goes from the head of the bed to the posts, so nearer parts cover farther ones. A `turned` of 0
// leaves the quilt flat, as the backdrop shows it, and 1 folds it back for turnedQuilt.
Node bed(double turned) {
    return {bedHead(atBed), quilt(atBed, turned), footboard(atBed), postsAndCanopy(atBed)};
}

Picture backdrop(const level_kit::View& view) {
    // Furnishings follow the night view so that the curtains and the seat cover it. They pass
    // through `lit` explicitly, while the night view and the lamp shade beside them do not and
    // keep their own brightness.
    const Node furnishings{windowCurtains(atWindow), windowSeat(atWindow), nightstand(atNightstand), bed(0),
                           chestShadow(atChest)};
    return view.backdrop(
        {shell(), rug(roomSight), clutter(), windowFrame(atWindow)},
        {nightView(atWindow, 126, 1), lit(view.lightMap, furnishings), lampShade(atNightstand)});
}

/// A piece of furniture: as the player finds it, `open` on what it holds, and `done` once that is taken.
Symbol piece() {
    // Frame 1, the untouched state, has no label; the labels begin at frame 2.
    Symbol states(3);
    states.label("open", 2).label("done", 3);
    return states;
}

// The shut picture is confined to frame 1 and the open one runs from frame 2 to the end, so "done"
// still shows the piece open.
Symbol opening(const level_kit::View& view, const Node& shut, const Node& open) {
    Symbol states = piece();
    states.add(view.sprite(shut)).frame(1);
    states.add(view.sprite(open)).from(2);
    return states;
}

// The contents lie over the open piece on frame 2 alone. For the wardrobe that gives a closed
// curtain, then a drawn curtain with the bag, then a drawn curtain without it.
Symbol holding(const level_kit::View& view, const Node& shut, const Node& open, const Node& contents) {
    Symbol states = opening(view, shut, open);
    states.add(view.sprite(contents)).frame(2);
    return states;
}

Symbol turnedQuilt(const level_kit::View& view) {
    constexpr Rect corner{440, 400, 200, 74};
    Symbol states = piece();
    // Frame 1 stays empty because the backdrop already has the flat quilt. From frame 2 the whole
    // bed is drawn again, but limited to the corner that changes.
    states.add(view.sprite(bed(1), corner)).from(2);
    return states;
}

/// Once it is empty the lid sinks again, or it would hide the bed.
Symbol chestAtFoot(const level_kit::View& view) {
    constexpr double ajar = 11;
    const auto openOn = [&](const Node& contents) {
        return view.sprite({chest(atChest, openLid), contents});
    };
    // The list is in frame order and must match the labels. The last two labels name what has
    // gone, while their pictures show what is left: "matchboxTaken" shows the book and "bookTaken"
    // shows the matchbox.
    return faces({view.sprite(chest(atChest, 0)), openOn(chestContents(atChest)),
                  view.sprite(chest(atChest, ajar)), openOn(bookInChest(atChest)),
                  openOn(matchboxInChest(atChest))})
        .label("open", 2)
        .label("done", 3)
        .label("matchboxTaken", 4)
        .label("bookTaken", 5);
}

void addFurniture(Symbol& room, const level_kit::View& view) {
    const auto curtained = [](double drawn) {
        return Node{wardrobe(atWardrobe), wardrobeCurtain(atWardrobe, drawn)};
    };
    room.add("mc15", holding(view, curtained(0), curtained(1), hangingBag(atWardrobe)));
    room.add("mc16",
             holding(view, cabinet(atCabinet, false), cabinet(atCabinet, true), walletInCabinet(atCabinet)));
    room.add("mc13",
             opening(view, dressingTable(atDressingTable, false), dressingTable(atDressingTable, true)));
    room.add("mc12", turnedQuilt(view));
    // Comes after the quilt, because the raised lid stands in front of the bed.
    room.add("mc14", chestAtFoot(view));
    room.add("obj10", view.sprite(diaryOnStand(atNightstand)));
    room.add("obj11", view.sprite(casketOnSeat(atWindow)));
}

void addAir(Symbol& room) {
    Random random("bedroom dust");
    const Point lamp = lampFlame(), wick = atDressingTable(candleWick);
    const Node warm{glow(lamp, {130, 120}, "#ffb050", .34),
                    motes(random, {lamp.x - 70, lamp.y - 70, 150, 130}, {.count = 18, .colour = "#ffdca0"})};
    const Node cool{glow({845, 250}, {140, 180}, "#8fc0f0", .13), moonbeams(atWindow),
                    motes(random, {780, 260, 190, 360}, {.count = 70, .colour = "#dff0ff"})};
    // Stage heights grow downwards, so subtracting 6 centres the glow just above the wick.
    const Node candle{glow(wick - Point{0, 6}, {50, 56}, "#ffb050", .45), flame().scaled(.8).at(wick)};
    for (const Node& air : {warm, cool, candle})
        room.add(air).passive();
}

Symbol bedroom() {
    const level_kit::View view{lightMap(), stage};
    Symbol room;
    room.add(backdrop(view));
    addFurniture(room, view);
    for (const Node& near : foreground())
        room.add(view.sprite(near)).passive();
    addAir(room);
    // Names come from the position in `hotspots`: the diary is mov10 and the cabinet mov16. A new
    // entry in the middle would rename those after it.
    int number = 10;
    for (Rect area : hotspots)
        room.add("mov" + std::to_string(number++), touchArea(area));
    room.add("main1", level_kit::wayOut(level_kit::Direction::Left)).at(150, 640);
    return room;
}

const Export main2("VRN_1", "main2", bedroom);

} // namespace
} // namespace level1::art::bedroom
