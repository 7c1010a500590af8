// The window shows a changed part of the stage without the rest: every pixel must be what stretching the
// whole stage would have made it, or seams and stale edges would show.
#include "platform/render/stretch.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace platform;

Bitmap noise(int width, int height, unsigned seed) {
    Bitmap bitmap(width, height);
    std::mt19937 random(seed);
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel = 0xff000000 | (random() & 0xffffff);
    return bitmap;
}

std::vector<std::uint32_t> stretched(const Bitmap& from, int width, int height) {
    std::vector<std::uint32_t> window(std::size_t(width) * height);
    stretch(from, {0, 0, double(width), double(height)}, {window.data(), width, height, width});
    return window;
}

TEST(Stretch, APartIsShownAsTheWholeWouldShowIt) {
    struct Case {
        int width, height;
        Rect changed;
    };
    // Smaller, the same, larger, and of other proportions; parts inside, at the edges and of one pixel.
    const Case cases[] = {
        {128, 72, {40, 20, 30, 15}},  {192, 108, {40, 20, 30, 15}},  {256, 144, {0, 0, 1, 1}},
        {256, 144, {191, 107, 1, 1}}, {300, 100, {10, 90, 182, 18}}, {113, 64, {95, 0, 5, 108}},
    };
    for (const auto& [width, height, changed] : cases) {
        SCOPED_TRACE(testing::Message()
                     << width << "x" << height << " showing " << changed.x << "," << changed.y);
        Bitmap stage = noise(192, 108, 1);
        std::vector<std::uint32_t> window = stretched(stage, width, height);
        const Bitmap fresh = noise(192, 108, 2);
        for (int y = int(changed.y); y < int(changed.bottom()); ++y)
            for (int x = int(changed.x); x < int(changed.right()); ++x)
                stage.row(y)[x] = fresh.row(y)[x];

        const Rect part = shownPart(changed, stage, width, height);
        stretch(stage, part, {window.data(), width, height, width});
        EXPECT_EQ(window, stretched(stage, width, height));
        EXPECT_LT(part.width * part.height, width * height / 2) << "the part is not much of the window";
    }
}

TEST(Stretch, KeepsPlainColoursAndTheStageAtItsOwnSize) {
    Bitmap plain(192, 108);
    std::ranges::fill(plain.pixels, 0xff336699);
    for (const std::uint32_t pixel : stretched(plain, 301, 157))
        ASSERT_EQ(pixel, 0xff336699);
    const Bitmap stage = noise(192, 108, 3);
    EXPECT_EQ(stretched(stage, 192, 108), stage.pixels);
}

} // namespace
