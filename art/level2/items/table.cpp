// Which drawing each item has, how it is posed in its cell, and a sheet of them all to look at.
#include "art/level2/items/draw.h"

#include <stdexcept>

namespace level2::art::items {
namespace {

struct Pose {
    Node (*draw)();
    double turn, scale;
};

template <int creature> Node medallionOf() {
    return medallion(creature);
}
template <int notch> Node segmentOf() {
    return mirrorSegment(notch);
}
Node nothing() {
    return {};
}

// Long things lie from lower left to upper right, so that the light along them comes from the upper left.
constexpr Pose poses[itemCount] = {
    {tommyBar, -36, 1.06},     {boxSpanner, -34, .96},
    {cartridgeFuse, -30, .9},  {lampTin, 0, 1.04},
    {penknife, -24, 1},        {brassKey, -20, 1.12},
    {kitchenMatch, -38, 1.04}, {watchScrewdriver, -40, 1.02},
    {oilcloth, 0, 1.06},       {clawHammer, -34, 1},
    {documentTube, -34, .98},  {crankHandle, -20, 1},
    {tapeRoll, 0, 1.02},       {logbook, 0, 1.04},
    {printedStrip, 0, 1.02},   {wireBrush, -30, 1},
    {selectorKey, -36, 1.06},  {medallionOf<1>, 0, 1.06},
    {almanacCard, 0, 1.08},    {medallionOf<2>, 0, 1.06},
    {medallionOf<3>, 0, 1.06}, {medallionOf<4>, 0, 1.06},
    {medallionOf<5>, 0, 1.06}, {maul, -34, .98},
    {oilCan, 0, 1.02},         {valveTube, 20, 1},
    {segmentOf<1>, 0, 1.04},   {segmentOf<2>, 0, 1.04},
    {crowbar, -36, 1.04},      {lens, 0, 1.06},
    {segmentOf<3>, 0, 1.04},   {segmentOf<4>, 0, 1.04},
    {crossKey, -36, .98},      {lockingPin, -30, .98},
    {nothing, 0, 1},           {redFilter, 0, 1.08},
    {lockerKey, -36, 1.08},    {silverMirror, 0, 1.04},
};

constexpr int sheetColumns = 8;
constexpr double cellWidth = 160, cellHeight = 144;

Node cell(int number) {
    const Point middle{cellWidth * ((number - 1) % sheetColumns + .5),
                       cellHeight * ((number - 1) / sheetColumns + .5)};
    const Rect back{middle.x - cellWidth / 2 + 4, middle.y - cellHeight / 2 + 4, cellWidth - 8,
                    cellHeight - 8};
    return {rect(back, "#4a3428", 6), rectLine(back.inset(2), "#7a5a3a", 1, 5),
            icon(number).scaled(1.2).at(middle)};
}

/// Every item large, on a grid, in the order of its number.
kit::Symbol sheet() {
    Symbol page;
    page.addFill(stage, "#2a1e1a");
    for (int number = 1; number <= itemCount; ++number)
        page.add(Picture(cell(number)));
    return page;
}

/// Every item at the size that the inventory strip shows it, on the strip's dark wood.
kit::Symbol slots() {
    constexpr double pitch = 94, iconScale = .78;
    Symbol page;
    page.addFill(stage, "#3a2418");
    for (int number = 1; number <= itemCount; ++number) {
        const Point middle{60 + pitch * ((number - 1) % 12), 80 + pitch * ((number - 1) / 12)};
        page.add(Picture(Node{glow(middle, {43}, "#a8c4c0", .5), icon(number).scaled(iconScale).at(middle)}));
    }
    return page;
}

const Export exports[] = {{"VRN_2", "itemSheet", sheet}, {"VRN_2", "itemSlots", slots}};

} // namespace

Node item(int number) {
    if (number < 1 || number > itemCount)
        throw std::out_of_range("level 2 has no item " + std::to_string(number));
    const Pose& pose = poses[number - 1];
    return pose.draw().scaled(pose.scale).rotated(pose.turn);
}

Node icon(int number) {
    return number == emptyItem ? Node{} : item(number).filtered(keyline());
}

} // namespace level2::art::items
