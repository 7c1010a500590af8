// Which drawing each item has, how it is posed in its cell, and two sheets of them all to look at.
#include "art/level3/items/draw.h"

#include <stdexcept>
#include <string>

namespace level3::art::items {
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
    {pole, -40, .98},        {riverStone, 0, 1.12},  {boneShard, -36, .98},    {stoneBeetle, -20, 1.08},
    {nothing, 0, 1},         {clayBowl, 0, 1.04},    {stoneLizard, -10, 1.02}, {nothing, 0, 1},
    {vineCoil, 0, 1.08},     {spadeBlade, 24, 1.02}, {clayTablet, 0, 1.16},    {foldedCloth, 0, 1.14},
    {thornFruit, 0, 1.02},   {stoneCasket, 0, 1.1},  {doorRing, 0, 1.1},       {smoothBranch, -40, .98},
    {armouryKey, -30, 1.02}, {spade, -40, .96},      {spear, -40, .94},        {roundShield, 0, 1.06},
    {shortSword, -38, .96},  {recurvedBow, 36, .98}, {quiver, -36, 1},         {handAxe, -36, .96},
    {seal, 0, 1.14},         {bowlOfJuice, 0, 1.04},
};

constexpr int sheetColumns = 7;
constexpr double cellWidth = 170, cellHeight = 170;

Node cell(int number) {
    const Point middle{cellWidth * ((number - 1) % sheetColumns + .5) + 40,
                       cellHeight * ((number - 1) / sheetColumns + .5) + 14};
    const Rect back{middle.x - cellWidth / 2 + 4, middle.y - cellHeight / 2 + 4, cellWidth - 8,
                    cellHeight - 8};
    return {rect(back, "#2e3a34", 6), rectLine(back.inset(2), "#5a6a5a", 1, 5),
            rectLine(Rect{middle.x - 60, middle.y - 60, 120, 120}, "#6a7a6a", .5).opacity(.5),
            icon(number).scaled(1.2).at(middle)};
}

/// Every item large, on a grid, in the order of its number; the faint square is the item's cell.
Symbol sheet() {
    Symbol page;
    page.addFill(stage, "#1a221e");
    for (int number = 1; number <= itemCount; ++number)
        page.add(Picture(cell(number)));
    return page;
}

/// Every item at the size that the inventory strip shows it.
Symbol slots() {
    constexpr double pitch = 94, iconScale = .78;
    Symbol page;
    page.addFill(stage, "#3a2418");
    for (int number = 1; number <= itemCount; ++number) {
        const Point middle{60 + pitch * ((number - 1) % 12), 80 + pitch * ((number - 1) / 12)};
        page.add(Picture(Node{glow(middle, {43}, "#a8c4c0", .5), icon(number).scaled(iconScale).at(middle)}));
    }
    return page;
}

const Export exports[] = {{"VRN_3", "itemSheet", sheet}, {"VRN_3", "itemSlots", slots}};

} // namespace

Node item(int number) {
    if (number < 1 || number > itemCount)
        throw std::out_of_range("level 3 has no item " + std::to_string(number));
    const Pose& pose = poses[number - 1];
    return pose.draw().scaled(pose.scale).rotated(pose.turn);
}

Node icon(int number) {
    return isGiven(number) ? item(number).filtered(keyline()) : Node{};
}

} // namespace level3::art::items
