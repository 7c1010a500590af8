/*
 * Poses a level's items and lays them out on stage-sized pages. Both sheets number their cells
 * from 1, left to right and then down, and get each drawing from a callback in their settings.
 * That callback has to be set and to accept every number up to `count`.
 */
#include "art/level_kit/item_sheets.h"

#include "art/level_kit/layout.h"

#include <stdexcept>
#include <string>

namespace level_kit {

using namespace kit;

Node posedItem(std::span<const ItemPose> poses, int number, std::string_view level) {
    // The check guards the lookup below, where item 1 is poses[0].
    if (number < 1 || number > int(poses.size()))
        throw std::out_of_range(std::string(level) + " has no item " + std::to_string(number));
    const ItemPose& pose = poses[number - 1];
    return pose.draw().scaled(pose.scale).rotated(pose.turn);
}

Symbol itemSheet(int count, const ItemSheet& sheet) {
    Symbol page;
    page.addFill(stage, sheet.page);
    for (int number = 1; number <= count; ++number) {
        // With six columns, item 8 falls in the second column of the second row, so its middle is
        // 1.5 cells from the corner each way.
        const Point middle{sheet.cellWidth * ((number - 1) % sheet.columns + .5) + sheet.corner.x,
                           sheet.cellHeight * ((number - 1) / sheet.columns + .5) + sheet.corner.y};
        const Rect back{middle.x - sheet.cellWidth / 2 + sheet.gap,
                        middle.y - sheet.cellHeight / 2 + sheet.gap, sheet.cellWidth - 2 * sheet.gap,
                        sheet.cellHeight - 2 * sheet.gap};
        Node cell{rect(back, sheet.card, 6), rectLine(back.inset(2), sheet.cardEdge, 1, 5)};
        if (sheet.square) {
            const double half = sheet.squareSize / 2;
            cell += rectLine(Rect{middle.x - half, middle.y - half, 2 * half, 2 * half}, *sheet.square, .5)
                        .opacity(.5);
        }
        cell += sheet.picture(number).at(middle);
        page.add(Picture(cell));
    }
    return page;
}

Symbol itemSlots(int count, const ItemSlots& slots) {
    constexpr double pitch = 94, iconScale = .78;
    Symbol page;
    page.addFill(stage, slots.page);
    for (int number = 1; number <= count; ++number) {
        // Twelve to a row: item 13 starts the second row, at y 174. The pitch equals the strip's
        // own slot pitch.
        const Point middle{slots.left + pitch * ((number - 1) % 12), 80 + pitch * ((number - 1) / 12)};
        page.add(Picture(
            Node{glow(middle, {43}, slots.glow, .5), slots.icon(number).scaled(iconScale).at(middle)}));
    }
    return page;
}

} // namespace level_kit
