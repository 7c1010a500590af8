/*
 * Reads and writes PNG files through libpng's simplified interface. A failed read gives an empty
 * bitmap, while a failed write throws.
 */
#include "platform/render/png.h"

#include <png.h>
#include <stdexcept>

namespace platform {

Bitmap readPng(const std::string& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return {};
    // libpng converts whatever the file holds to this layout, four bytes a pixel.
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(int(image.width), int(image.height));
    return png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) ? bitmap : Bitmap{};
}

void writePng(const Bitmap& bitmap, const std::string& file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(bitmap.width),
                    .height = png_uint_32(bitmap.height),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // PNG stores colours that are not multiplied by alpha. The stride of 0 means rows without
    // gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.unmultiplied().data(), 0, nullptr))
        throw std::runtime_error("cannot write " + file);
}

} // namespace platform
