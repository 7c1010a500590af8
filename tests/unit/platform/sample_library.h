// A few symbols made by hand, for the tests of the display tree and of the package format.
#pragma once

#include "platform/package/library.h"

namespace sample {

/// "Door": ten frames, with `panel` on all of them, `knob` on frames 3 to 6 and a bolt that slides.
/// "Shelf": a long `row` behind a mask, a caption, a field and a passive veil.
inline platform::Library library() {
    using namespace platform;
    const Symbol square{.layers = {{.fill = Fill{{0, 0, 100, 100}, 0xff0000}}}};
    const Symbol wedge{.layers = {{.touch = {{0, 0}, {100, 0}, {0, 100}}}}};
    const Symbol door{
        .name = "Door",
        .frames = 10,
        .labels = {{"shut", 1}, {"ajar", 4}, {"open", 10}},
        .layers = {{.name = "panel", .last = 10, .symbol = 0},
                   {.name = "knob", .first = 3, .last = 6, .symbol = 1},
                   {.name = "bolt", .last = 10, .symbol = 0, .keys = {{1, {.x = 200}}, {5, {.x = 600}}}}}};
    const Symbol row{.layers = {{.fill = Fill{{0, 0, 1000, 100}, 0x00ff00}}}};
    const Symbol shelf{
        .name = "Shelf",
        .layers = {{.name = "row", .symbol = 3, .mask = Rect{0, 0, 300, 100}},
                   {.name = "title", .text = TextBox{.box = {0, 200, 400, 60}, .stringId = "title"}},
                   {.name = "note", .text = TextBox{.box = {0, 300, 400, 200}}},
                   {.name = "veil", .symbol = 0, .keys = {{1, {.alpha = .5}}}, .passive = true}}};
    return {.name = "Sample",
            .symbols = {square, wedge, door, row, shelf},
            .exports = {{"Door", 2}, {"Shelf", 4}},
            .texts = {{"english", {{"title", "Shelf"}}}, {"thailand", {{"title", "ชั้นวาง"}}}}};
}

} // namespace sample
