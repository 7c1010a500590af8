// PNG files, for screenshots and the icon.
#pragma once

#include "platform/display/image.h"

namespace platform {

/// Empty when the file cannot be read. Its colours stay unmultiplied, as a window's icon needs them.
Bitmap readPng(const std::string& file);
/// Throws if the file cannot be written.
void writePng(const Bitmap& bitmap, const std::string& file);

} // namespace platform
