// Which drawing each item has, how it is posed in its cell, and a sheet of them all to look at.
#include "art/level2/items/draw.h"
#include "art/level_kit/item_sheets.h"

namespace level2::art::items {
namespace {

template <int creature> Node medallionOf() {
    return medallion(creature);
}
template <int notch> Node segmentOf() {
    return mirrorSegment(notch);
}
Node nothing() {
    return {};
}

constexpr level_kit::ItemPose poses[itemCount] = {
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

/// Every item large, on a grid, in the order of its number.
Symbol sheet() {
    return level_kit::itemSheet(itemCount, {.columns = 8,
                                            .cellWidth = 160,
                                            .cellHeight = 144,
                                            .page = "#2a1e1a",
                                            .card = "#4a3428",
                                            .cardEdge = "#7a5a3a",
                                            .picture = [](int number) { return icon(number).scaled(1.2); }});
}

/// Every item at the size that the inventory strip shows it.
Symbol slots() {
    return level_kit::itemSlots(
        itemCount, {.page = "#3a2418", .glow = "#a8c4c0", .icon = [](int number) { return icon(number); }});
}

const Export exports[] = {{"VRN_2", "itemSheet", sheet}, {"VRN_2", "itemSlots", slots}};

} // namespace

Node item(int number) {
    return level_kit::posedItem(poses, number, "level 2");
}

Node icon(int number) {
    return number == emptyItem ? Node{} : item(number).filtered(keyline());
}

} // namespace level2::art::items
