// Which drawing each item has, how it is posed in its cell, and two sheets of them all to look at.
#include "art/level3/items/draw.h"
#include "art/level_kit/item_sheets.h"

namespace level3::art::items {
namespace {

Node nothing() {
    return {};
}

constexpr level_kit::ItemPose poses[itemCount] = {
    {pole, -40, .98},        {riverStone, 0, 1.12},  {boneShard, -36, .98},    {stoneBeetle, -20, 1.08},
    {nothing, 0, 1},         {clayBowl, 0, 1.04},    {stoneLizard, -10, 1.02}, {nothing, 0, 1},
    {vineCoil, 0, 1.08},     {spadeBlade, 24, 1.02}, {clayTablet, 0, 1.16},    {foldedCloth, 0, 1.14},
    {thornFruit, 0, 1.02},   {stoneCasket, 0, 1.1},  {doorRing, 0, 1.1},       {smoothBranch, -40, .98},
    {armouryKey, -30, 1.02}, {spade, -40, .96},      {spear, -40, .94},        {roundShield, 0, 1.06},
    {shortSword, -38, .96},  {recurvedBow, 36, .98}, {quiver, -36, 1},         {handAxe, -36, .96},
    {seal, 0, 1.14},         {bowlOfJuice, 0, 1.04},
};

/// Every item large, on a grid, in the order of its number; the faint square is the item's cell.
Symbol sheet() {
    return level_kit::itemSheet(itemCount, {.columns = 7,
                                            .cellWidth = 170,
                                            .cellHeight = 170,
                                            .corner = {40, 14},
                                            .page = "#1a221e",
                                            .card = "#2e3a34",
                                            .cardEdge = "#5a6a5a",
                                            .square = "#6a7a6a",
                                            .squareSize = 120,
                                            .picture = [](int number) { return icon(number).scaled(1.2); }});
}

/// Every item at the size that the inventory strip shows it.
Symbol slots() {
    return level_kit::itemSlots(
        itemCount, {.page = "#3a2418", .glow = "#a8c4c0", .icon = [](int number) { return icon(number); }});
}

const Export exports[] = {{"VRN_3", "itemSheet", sheet}, {"VRN_3", "itemSlots", slots}};

} // namespace

Node item(int number) {
    return level_kit::posedItem(poses, number, "level 3");
}

Node icon(int number) {
    return isGiven(number) ? item(number).filtered(keyline()) : Node{};
}

} // namespace level3::art::items
