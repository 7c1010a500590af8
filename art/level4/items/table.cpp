// Which drawing each item has, how it is posed in its cell, and two sheets of them all to look at.
#include "art/level4/items/draw.h"
#include "art/level_kit/item_sheets.h"

#include <algorithm>

namespace level4::art::items {
namespace {

Node nothing() {
    return {};
}

constexpr level_kit::ItemPose poses[itemCount] = {
    {tackleTin, 0, 1.08},    {copperCoin, 0, 1.04},    {lineSpool, 0, 1.08},    {foldingKnife, -34, 1.1},
    {rodBag, -38, 1.06},     {nothing, 0, 1},          {nothing, 0, 1},         {nothing, 0, 1},
    {hookInCork, 0, 1.14},   {fishingRod, -40, 1.04},  {silverFish, -16, 1},    {catKey, -14, 1.04},
    {fishingReel, 0, 1.08},  {starBox, 0, 1.06},       {chisel, -36, 1.06},     {nothing, 0, 1},
    {gem, 0, 1.02},          {paperRoll, -24, 1.02},   {crescentToken, 0, 1.2}, {triangleToken, 0, 1.2},
    {discToken, 0, 1.2},     {windingKey, -20, 1.12},  {tinCase, 0, 1.08},      {orb, 0, 1},
    {nothing, 0, 1},         {puzzleBox, 0, 1.12},     {willowBark, -12, 1.14}, {foldedCard, 0, 1.16},
    {riverPearl, 0, 1.22},   {crankHandle, 0, 1.06},   {brassKnob, -20, 1.08},  {ironKey, -34, 1.12},
    {recipeBook, 0, 1.1},    {stonewareJar, 0, 1.06},  {woodenEgg, 0, 1.06},    {birdcageBox, 0, 1.06},
    {knottedRoot, -6, 1.06}, {leatherPouch, 0, 1.12},  {mosaicCasket, 0, 1.06}, {dewVial, -30, 1.04},
    {silverDust, 0, 1.1},    {counterweight, 0, 1.06}, {saltCrystal, 0, 1.12},  {amberDrop, 0, 1.06},
    {marigold, 0, 1.1},      {elixir, 0, 1.02},        {fireFeather, 0, 1.02},
};

/// Every item large, on a grid, in the order of its number; the faint square is the item's cell. The two that
/// stack show three copies held.
Symbol sheet() {
    return level_kit::itemSheet(itemCount, {.columns = 10,
                                            .cellWidth = 126,
                                            .cellHeight = 140,
                                            .corner = {10, 10},
                                            .gap = 3,
                                            .page = "#141c22",
                                            .card = "#22303a",
                                            .cardEdge = "#4a5a66",
                                            .square = "#5a6a76",
                                            .picture = [](int number) { return icon(number, 3); }});
}

/// Every item at the size that the inventory strip shows it.
Symbol slots() {
    return level_kit::itemSlots(
        itemCount,
        {.page = "#2a3440", .glow = "#9ab8c8", .left = 70, .icon = [](int number) { return icon(number); }});
}

const Export exports[] = {{"VRN_4", "itemSheet", sheet}, {"VRN_4", "itemSlots", slots}};

} // namespace

Node item(int number) {
    return level_kit::posedItem(poses, number, "level 4");
}

Node icon(int number) {
    return isGiven(number) ? item(number).filtered(keyline()) : Node{};
}

Node icon(int number, int held) {
    if (!stacks(number) || held <= 1)
        return icon(number);
    // The copies behind lie up and to the right, smaller, each with its own edge so that they stay apart.
    Node stack;
    const int shown = std::min(held, 3);
    for (int copy = shown - 1; copy >= 1; --copy)
        stack += item(number).scaled(.62).at(12.0 + 10 * copy, -12.0 - 8 * copy).filtered(keyline());
    stack += item(number).scaled(.8).at(-8, 8).filtered(keyline());
    return stack;
}

} // namespace level4::art::items
