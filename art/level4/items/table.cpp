// Which drawing each item has, how it is posed in its cell, and two sheets of them all to look at.
#include "art/level4/items/draw.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace level4::art::items {
namespace {

struct Pose {
    Node (*draw)();
    double turn, scale;
};

Node nothing() {
    return {};
}

// Long things lie from lower left to upper right, so that the light along them comes from the upper left.
constexpr Pose poses[itemCount] = {
    {tackleTin, 0, 1.08},    {copperCoin, 0, 1.04},    {lineSpool, 0, 1.08},    {foldingKnife, -34, 1.1},
    {rodBag, -38, 1.06},     {nothing, 0, 1},          {nothing, 0, 1},         {nothing, 0, 1},
    {hookInCork, 0, 1.14},   {fishingRod, -40, 1.04},  {silverFish, -16, 1},    {catKey, -14, 1.04},
    {fishingReel, 0, 1.08},  {starBox, 0, 1.06},       {chisel, -36, 1.06},     {nothing, 0, 1},
    {gem, 0, 1.02},          {paperRoll, -24, 1.02},   {crescentToken, 0, 1.2}, {triangleToken, 0, 1.2},
    {discToken, 0, 1.2},     {windingKey, -20, 1.12},  {tinCase, 0, 1.08},      {orb, 0, 1},
    {nothing, 0, 1},         {puzzleBox, 0, 1.12},     {willowBark, -12, 1.14}, {foldedCard, 0, 1.16},
    {riverPearl, 0, 1.5},    {crankHandle, 0, 1.06},   {brassKnob, -20, 1.08},  {ironKey, -34, 1.12},
    {recipeBook, 0, 1.1},    {stonewareJar, 0, 1.06},  {woodenEgg, 0, 1.06},    {birdcageBox, 0, 1.06},
    {knottedRoot, -6, 1.06}, {leatherPouch, 0, 1.12},  {mosaicCasket, 0, 1.06}, {dewVial, -30, 1.04},
    {silverDust, 0, 1.1},    {counterweight, 0, 1.06}, {saltCrystal, 0, 1.12},  {amberDrop, 0, 1.06},
    {marigold, 0, 1.1},      {elixir, 0, 1.02},        {fireFeather, 0, 1.02},
};

constexpr int sheetColumns = 10;
constexpr double cellWidth = 126, cellHeight = 140;

Node cell(int number) {
    const Point middle{cellWidth * ((number - 1) % sheetColumns + .5) + 10,
                       cellHeight * ((number - 1) / sheetColumns + .5) + 10};
    const Rect back{middle.x - cellWidth / 2 + 3, middle.y - cellHeight / 2 + 3, cellWidth - 6,
                    cellHeight - 6};
    return {rect(back, "#22303a", 6), rectLine(back.inset(2), "#4a5a66", 1, 5),
            rectLine(Rect{middle.x - 50, middle.y - 50, 100, 100}, "#5a6a76", .5).opacity(.5),
            icon(number, 3).at(middle)};
}

/// Every item at full size, on a grid, in the order of its number; the faint square is the item's cell.
/// The two that stack show three copies held.
Symbol sheet() {
    Symbol page;
    page.addFill(stage, "#141c22");
    for (int number = 1; number <= itemCount; ++number)
        page.add(Picture(cell(number)));
    return page;
}

/// Every item at the size that the inventory strip shows it.
Symbol slots() {
    constexpr double pitch = 94, iconScale = .78;
    Symbol page;
    page.addFill(stage, "#2a3440");
    for (int number = 1; number <= itemCount; ++number) {
        const Point middle{70 + pitch * ((number - 1) % 12), 80 + pitch * ((number - 1) / 12)};
        page.add(Picture(Node{glow(middle, {43}, "#9ab8c8", .5), icon(number).scaled(iconScale).at(middle)}));
    }
    return page;
}

const Export exports[] = {{"VRN_4", "itemSheet", sheet}, {"VRN_4", "itemSlots", slots}};

} // namespace

Node item(int number) {
    if (number < 1 || number > itemCount)
        throw std::out_of_range("level 4 has no item " + std::to_string(number));
    const Pose& pose = poses[number - 1];
    return pose.draw().scaled(pose.scale).rotated(pose.turn);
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
