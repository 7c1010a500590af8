// Rendering, cropping and encoding a drawing.
#include "tools/bake/pictures.h"

#include "art/kit/document.h"
#include "art/kit/symbol_data.h"
#include "platform/display/bitmap_pen.h"
#include "tools/bake/files.h"

#include <cmath>
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <sstream>
#include <webp/encode.h>

namespace bake {
namespace {

using platform::Bitmap;
using platform::Rect;

/// Change it when the same drawing should come out differently.
constexpr int edition = 2;
/// Where a drawing without an area is looked for, in stage units, and how coarsely.
constexpr Rect searchArea{-1200, -1200, 3600, 2640};
// One pixel for 8 stage units, so the search draws only 450 by 330 pixels.
constexpr double searchDetail = 1. / 8;
/// Blurs fade near the edge of the viewport, so it is drawn this much wider than the picture.
constexpr double bleed = 32;
/// Smaller pictures get the slower, sharper conversion of their colours.
constexpr std::size_t sharpPixels = 400'000;

/// Outwards to whole pixels.
Rect snapped(Rect area, double detail) {
    // Keeps rounding errors from adding a pixel: an edge at 30.0000000001 stays at 30. With detail
    // 2, an area from 10.3 to 15.4 spans 20.6 to 30.8 pixels, is widened to 20 and 31, and becomes
    // 10 to 15.5.
    constexpr double hair = 1e-6;
    const double left = std::floor(area.x * detail + hair), top = std::floor(area.y * detail + hair);
    return {left / detail, top / detail, (std::ceil(area.right() * detail - hair) - left) / detail,
            (std::ceil(area.bottom() * detail - hair) - top) / detail};
}

/// A bitmap and where it lies.
struct Print {
    Bitmap bitmap;
    Rect area;
    // Pixels for each stage unit. The bitmap's size is that of the area times this.
    double detail;

    // The part has to lie within the area and on whole pixels, as nothing here checks it. With
    // detail 2, an area from -32 and a part from 0, copying starts at column 64.
    Print cut(Rect part) const {
        // Rounded, because a product such as 63.9999999 would lose a pixel in a plain cast.
        const auto pixels = [this](double length) { return int(std::lround(length * detail)); };
        Bitmap piece(pixels(part.width), pixels(part.height));
        for (int y = 0; y < piece.height; ++y)
            std::copy_n(bitmap.row(pixels(part.y - area.y) + y) + pixels(part.x - area.x), piece.width,
                        piece.row(y));
        return {std::move(piece), part, detail};
    }

    /// Round every pixel that is more solid than `faintest`.
    Rect painted(std::uint32_t faintest) const {
        // The limits start inside out. If no pixel is solid enough they stay so, and the size
        // comes out negative, which printOf() finds with empty().
        int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                if (bitmap.row(y)[x] >> 24 > faintest) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x + 1);
                    // Right and bottom lie one past the last pixel. The rows are visited
                    // downwards, so the bottom needs no max.
                    bottom = y + 1;
                }
        return {area.x + left / detail, area.y + top / detail, (right - left) / detail,
                (bottom - top) / detail};
    }
};

/// Filters work on surfaces the size of the viewport, so cropping in the viewBox saves most of the time.
Print rasterise(const std::string& drawing, Rect area, double detail) {
    // Snapped first, so that the size in pixels is whole and the viewBox has the same proportions
    // as the bitmap. Otherwise the drawing would be fitted in with margins and no longer lie where
    // the area says.
    area = snapped(area, detail);
    const int width = int(std::lround(area.width * detail)), height = int(std::lround(area.height * detail));
    constexpr double unit = kit::stageUnitsPerUnit;
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}</svg>)",
                    area.x / unit, area.y / unit, area.width / unit, area.height / unit, drawing);
    Bitmap bitmap(width, height);
    const platform::Pen pen = penOn(bitmap);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    g_autoptr(GError) error = nullptr;
    // The stream reads the string's own bytes without copying them, so svg has to live until the
    // handle has been loaded.
    g_autoptr(GInputStream) stream =
        g_memory_input_stream_new_from_data(svg.data(), gssize(svg.size()), nullptr);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error))
        throw std::runtime_error(std::string("cannot render a picture: ") + error->message);
    // Completes any drawing that cairo still holds back, before the bitmap is moved out.
    cairo_surface_flush(cairo_get_target(pen.get()));
    return {std::move(bitmap), area, detail};
}

Print printOf(const std::string& drawing, Rect area, double detail) {
    // Remembered, because the area is overwritten. A given area crops the picture, while a found
    // one is only a rough guide: its bleed is kept and searched again at full detail, since one
    // pixel of the first search covers 8 units.
    const bool searched = area.empty();
    if (searched)
        area = rasterise(drawing, searchArea, searchDetail).painted(0);
    // Stands for a drawing that leaves nothing to see, so that there is at least one pixel to
    // encode.
    const Print blank{Bitmap(1, 1), {0, 0, 1, 1}, 1};
    if (area.empty())
        return blank;
    Print print = rasterise(drawing, area == platform::stageArea ? area : grown(area, bleed), detail);
    if (!searched)
        print = print.cut(snapped(area, detail));
    // Pixels with an alpha of 0 or 1 out of 255 do not count. The margin added below is
    // intersected with the print, because cut() must not reach outside it.
    const Rect painted = print.painted(1);
    if (painted.empty())
        return blank;
    // A clear pixel all round keeps the edges smooth when the sprite turns.
    return print.cut(intersected(grown(painted, 1 / detail), print.area));
}

std::string encoded(const std::uint32_t* pixels, int width, int height, bool sharp) {
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        throw std::runtime_error("libwebp is of another version");
    config.quality = 93;
    config.method = 2;
    config.use_sharp_yuv = sharp;
    // Keeps the imported pixels as they are until WebPEncode converts them, which is where the
    // sharper conversion applies.
    picture.use_argb = 1;
    picture.width = width;
    picture.height = height;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool done =
        WebPPictureImportBGRA(&picture, reinterpret_cast<const std::uint8_t*>(pixels), width * 4) &&
        WebPEncode(&config, &picture);
    // Copied out before the writer frees its memory. Both are cleaned up before the check, so a
    // failure leaks nothing.
    std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    if (!done)
        throw std::runtime_error("cannot encode a picture");
    return bytes;
}

// Reads what spelt() writes, so the two must keep the same order.
std::istream& operator>>(std::istream& line, Rect& area) {
    return line >> area.x >> area.y >> area.width >> area.height;
}

std::string spelt(Rect area) {
    return fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height);
}

/// Recipes and cached pictures both are a line of numbers and then the bulk.
std::pair<std::istringstream, std::string> split(const std::string& text) {
    // Only the first line end counts, so the bulk may hold others, as drawings and encoded bytes
    // do.
    const std::size_t end = text.find('\n');
    return {std::istringstream(text.substr(0, end)), text.substr(end + 1)};
}

std::string render(const std::string& recipe) {
    auto [numbers, drawing] = split(recipe);
    Rect area;
    double detail = 1;
    // The edition that follows in the recipe is not read. It is there to change the recipe's hash,
    // so that a new edition misses the old cached pictures.
    numbers >> area >> detail;
    const Print print = printOf(drawing, area, detail);
    platform::Picture picture;
    // Has to come before the line and the bands, which use the width, the height and the solid
    // data.
    picture.measure(print.bitmap);
    std::string line =
        fmt::format("{} {} {} {}", spelt(print.area), picture.width, picture.height, picture.solid.size());
    std::string bulk = picture.solid;
    const std::vector<std::uint32_t> pixels = print.bitmap.unmultiplied();
    // The last band takes the rows that are left: with 100 rows in a band, 250 rows make 100, 100
    // and 50. Whether the conversion is sharp depends on the whole picture, so that its bands do
    // not differ.
    for (int top = 0; top < picture.height; top += picture.rowsInABand()) {
        const std::string band =
            encoded(&pixels[std::size_t(top) * picture.width], picture.width,
                    std::min(picture.rowsInABand(), picture.height - top), pixels.size() < sharpPixels);
        line += fmt::format(" {}", band.size());
        bulk += band;
    }
    return line + '\n' + bulk;
}

} // namespace

std::string recipeOf(const kit::Picture& picture) {
    // A picture without an area gets an empty one, which makes printOf() search for it. All that
    // render() uses is in this text, so an unchanged drawing is found in the cache.
    return fmt::format("{} {} {}\n{}", spelt(kit::onStage(picture.area.value_or(kit::Rect{}))),
                       picture.detail, edition, kit::Document::standalone(picture.drawing));
}

platform::Picture bakePicture(const std::string& recipe) {
    // A picture that was just rendered is read from the same text as a cached one, so both come
    // out alike.
    auto [numbers, bulk] = split(cached(recipe, [&] { return render(recipe); }));
    platform::Picture picture;
    std::size_t solidBytes = 0;
    numbers >> picture.area >> picture.width >> picture.height >> solidBytes;
    picture.opaque = solidBytes == 0;
    picture.solid = bulk.substr(0, solidBytes);
    // The rest of the line is the sizes of the bands. With 10 solid bytes and the sizes 300 and
    // 200, the bands start at 10 and 310, and the loop ends with the line.
    for (std::size_t start = solidBytes, size = 0; numbers >> size; start += size)
        picture.bands.push_back(bulk.substr(start, size));
    return picture;
}

} // namespace bake
