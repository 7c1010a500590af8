// The inventory strip. Its slots slide under two end caps, so that a dragged item needs no window to leave.
#include "art/interface/interface.h"
#include "art/level_kit/parts.h"

namespace level_kit {
using namespace kit;
namespace {

constexpr Rect slotArea = ui::centred(slotSize, slotSize);
constexpr double iconScale = .78, flyerScale = 2;
// The two caps cover what lies above and below `stripWindow`, from the top of the stage to its
// bottom, so slots that slide out of the window disappear beneath them.
constexpr Rect topCap{stripArea.x, 0, stripArea.width, stripWindow.y};
constexpr Rect bottomCap{stripArea.x, stripWindow.bottom(), stripArea.width,
                         stage.height - stripWindow.bottom()};
constexpr Rect groove{1264, stripWindow.y + 8, 9, stripWindow.height - 16};
constexpr double thumbLength = 60;

Node stripWood(Rect area, double light) {
    const Colour wood = tone("#5f3622", light);
    const Paint polish = linear({{0, tone(wood, .12)}, {.4, wood}, {1, tone(wood, -.4)}}, rightwards);
    // The rim is 10 wider than the wood, which pushes its right side past the area's edge.
    return {rect(area, polish).filtered(uprightWood()),
            ui::giltRim(Rect{area.x, area.y, area.width + 10, area.height}, 3)};
}

Picture backBoard() {
    const Rect shade{stripArea.x - 18, 0, 18, stage.height};
    const Node board{
        rect(shade, linear({{0, black, 0}, {1, black, .6}}, rightwards)),
        stripWood({stripArea.x, -10, stripArea.width, stage.height + 20}, -.4),
        rect(groove, "#0e0809", groove.width / 2).stroked("#a37a34", 1, .7),
    };
    return {board, {shade.x, 0, stage.width - shade.x, stage.height}};
}

Picture cap(Rect area) {
    // The wood runs 10 past the stage's edge to keep the rim there out of sight. The top cap
    // starts 10 higher and so still ends at the area's bottom; the bottom cap starts in place and
    // ends 10 lower.
    const double beyondStage = area.y == 0 ? -10 : 0;
    const Rect wood{area.x, area.y + beyondStage, area.width, area.height + 10};
    // Clipped to the strip, or the blurred shadow would spill over its left side onto the scene.
    const Node shadow = rect(wood.inset(-2), black).opacity(.7).filtered(blur(3)).clipped(stripArea);
    return {Node{shadow, stripWood(wood, 0)}, area.inset(-12)};
}

/// An item's picture: on a pale light that sets off dark things, then lifted on a warm one.
Symbol itemPicture(const Node& icon) {
    Symbol picture(2);
    picture.add(glow({}, {slotSize / 2}, "#a8c4c0", .5)).frame(1);
    picture.add(glow({}, {slotSize / 2}, "#ffcf6a", .8)).frame(2);
    picture.add(icon.scaled(iconScale));
    return picture;
}

Symbol slot(const ItemArt& items) {
    constexpr double dropPoint = 44;
    Symbol clip(items.emptyFrame);
    clip.touch(slotArea);
    for (int item = 1; item <= items.count; ++item)
        clip.add("oc", itemPicture(items.icon(item))).frame(item);
    // Frames after the last item still hold an "oc" with two frames, as an item's picture has, but
    // with nothing drawn in it.
    clip.add("oc", Symbol(2)).from(items.count + 1);
    clip.add("mj", touchArea(ui::centred(dropPoint, dropPoint))).passive();
    // Just the items listed as stacked get a text field, on their own frames.
    for (int item : items.stacked)
        clip.add("txt", Field{{8, 12, 34, 30}, ui::sceneText(22)}).frame(item);
    return clip;
}

Symbol scrollArrow(ui::Icon icon) {
    // The area that takes the press is larger than the plaque, by 4 at each side and 7 above and
    // below.
    return ui::button({ui::plaqueFace(92, 46, ui::peacock), ui::carved(icon).scaled(.72)},
                      ui::centred(100, 60));
}

Symbol thumb() {
    const Rect bar = ui::centred(12, thumbLength - 4);
    Node grip = rect(bar, metal(ui::gold), 6).stroked(ink, 1, .8);
    for (double y : {-6, 0, 6})
        grip += line(segment({-3, y}, {3, y}), "#5e3a10", 1.4);
    return pressable(grip, ui::centred(leastTouch, thumbLength));
}

} // namespace

Symbol inventoryStrip(const ItemArt& items) {
    Symbol row;
    row.holder("inventoryUI");
    // One symbol serves all the slots, so they differ in name and place alone. They start hidden.
    const Symbol anySlot = slot(items);
    for (int number = 1; number <= slotCount; ++number)
        row.add("i" + std::to_string(number), anySlot).at(slotCentre(number)).hidden();

    Symbol strip;
    strip.add(backBoard()).passive();
    strip.touch(stripArea);
    strip.add("mcContainer", row);
    // The caps are added after `mcContainer`, because later layers cover earlier ones. Adding the
    // row last would let the slots slide over them.
    for (Rect area : {topCap, bottomCap}) {
        strip.add(cap(area)).passive();
        strip.touch(area);
    }
    // Each marker is as tall as the gap between two slots, so one slot at a time lies on it.
    const Symbol marker = touchArea(ui::centred(slotSize, slotPitch - slotSize));
    // The markers stand at the places of the first `slotsInView` slots, outside `mcContainer`, so
    // they stay put when the row moves.
    for (int position = 1; position <= slotsInView; ++position)
        strip.add("Hhit" + std::to_string(position), marker).at(slotCentre(position)).passive();
    return strip;
}

Symbol stripScrollbar() {
    Symbol track;
    // The touch area is 24 wide against the groove's 9, which makes the track easier to hit.
    track.touch(ui::centred(24, groove.height, groove.centre()));
    // The thumb is placed by its centre, so half its length, 30, brings its top level with the
    // groove's top.
    track.add("mcDrag", thumb()).at(groove.point(.5, 0) + Point{0, thumbLength / 2});
    Symbol bar;
    bar.add("mcTrack", track);
    bar.add("mcUpLeft", scrollArrow(ui::Icon::Up)).at(scrollUpButton);
    bar.add("mcDownRight", scrollArrow(ui::Icon::Down)).at(scrollDownButton);
    return bar;
}

Symbol flyer(const ItemArt& items) {
    Symbol clip(items.count);
    clip.holder("invboxm");
    // The frame number is the item's number, as in a slot, but the icon is drawn at 2 instead of
    // .78, about two and a half times as large.
    for (int item = 1; item <= items.count; ++item)
        clip.add("oc", Picture(items.icon(item).scaled(flyerScale))).frame(item);
    return clip;
}

} // namespace level_kit
