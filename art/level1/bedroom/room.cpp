// The bedroom at night (main2): a lamp by the bed, the moon on the lake, a candle at the dressing table.
#include "art/level1/bedroom/plan.h"
#include "art/level_kit/widgets.h"

namespace level1::art::bedroom {
namespace {

const Sight atWardrobe = roomSight.from(wardrobeFoot), atNightstand = roomSight.from(nightstandFoot),
            atCabinet = roomSight.from(cabinetCentre), atBed = roomSight.from(bedFoot),
            atChest = roomSight.from(chestFoot), atWindow = roomSight.from(windowFoot),
            atDressingTable = roomSight.from(dressingTableFoot);

/// Of mov10 to mov16.
constexpr Rect hotspots[] = {
    {322, 350, 100, 100}, // the diary
    {810, 400, 110, 90},  // the casket
    {480, 360, 220, 110}, // the quilt
    {985, 270, 150, 150}, // the mirror
    {466, 500, 250, 170}, // the chest
    {125, 220, 130, 240}, // the wardrobe
    {302, 175, 116, 135}, // the cabinet
};

Point lampFlame() {
    return atNightstand({lampFoot.x, lampFoot.y + 44, lampFoot.z});
}

Node lightMap() {
    const Point candle = atDressingTable(candleWick);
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
        house::vignette(stage),
        glow({570, 570}, {200, 120}, "#6c5438", .75).screened(), // the chest's brass
        glow({590, 130}, {260, 90}, "#585460", .7).screened(),   // canopy
        glow({190, 310}, {130, 200}, "#504434", .6).screened(),  // wardrobe
        glow({1225, 400}, {70, 170}, "#504040", .5).screened(),  // dress form
    };
}

Node bed(double turned) {
    return {bedHead(atBed), quilt(atBed, turned), footboard(atBed), postsAndCanopy(atBed)};
}

Picture backdrop(const house::View& view) {
    const Node furnishings{windowCurtains(atWindow), windowSeat(atWindow), nightstand(atNightstand), bed(0),
                           chestShadow(atChest)};
    return view.backdrop(
        {shell(), rug(roomSight), clutter(), windowFrame(atWindow)},
        {nightView(atWindow, 126, 1), lit(view.lightMap, furnishings), lampShade(atNightstand)});
}

/// A piece of furniture as the player finds it, `open` on what it holds, and `done` with that taken.
Symbol changing(const house::View& view, const Node& shut, const Node& open, const Node& contents) {
    Symbol piece(3);
    piece.label("open", 2).label("done", 3);
    piece.add(view.sprite(shut)).frame(1);
    piece.add(view.sprite(open)).from(2);
    piece.add(view.sprite(contents)).frame(2);
    return piece;
}

Symbol changing(const std::optional<Picture>& shut, const Picture& open) {
    Symbol piece(3);
    piece.label("open", 2).label("done", 3);
    if (shut)
        piece.add(*shut).frame(1);
    piece.add(open).from(2);
    return piece;
}

void addFurniture(Symbol& room, const house::View& view) {
    const auto curtained = [](double drawn) {
        return Node{wardrobe(atWardrobe), wardrobeCurtain(atWardrobe, drawn)};
    };
    constexpr Rect turnedCorner{440, 400, 200, 74};
    room.add("mc15", changing(view, curtained(0), curtained(1), hangingBag(atWardrobe)));
    room.add("mc16",
             changing(view, cabinet(atCabinet, false), cabinet(atCabinet, true), walletInCabinet(atCabinet)));
    room.add("mc13", changing(view.sprite(dressingTable(atDressingTable, false)),
                              view.sprite(dressingTable(atDressingTable, true))));
    room.add("mc12", changing({}, view.sprite(bed(1), turnedCorner)));
    room.add("mc14", changing(view, chest(atChest, false), chest(atChest, true), chestContents(atChest)));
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
    const Node candle{glow(wick - Point{0, 6}, {50, 56}, "#ffb050", .45), flame().scaled(.8).at(wick)};
    for (const Node& air : {warm, cool, candle})
        room.add(air).passive();
}

Symbol bedroom() {
    const house::View view{lightMap(), stage};
    Symbol room;
    room.add(backdrop(view));
    addFurniture(room, view);
    for (const Node& near : foreground())
        room.add(view.sprite(near)).passive();
    addAir(room);
    int number = 10;
    for (Rect area : hotspots)
        room.add("mov" + std::to_string(number++), touchArea(area));
    room.add("main1", level_kit::wayOut(level_kit::Direction::Left)).at(150, 640);
    return room;
}

const Export main2("VRN_1", "main2", bedroom);

} // namespace
} // namespace level1::art::bedroom
