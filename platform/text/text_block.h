// A text shaped for its language, wrapped in its box and shrunk until it fits.
#pragma once

#include "platform/display/image.h"
#include "platform/text/text_style.h"

#include <string_view>

namespace platform {

inline constexpr double smallestLegibleSize = 24;

struct TextFit {
    double size = 0, height = 0;
    bool overflows = false;
    int missingGlyphs = 0;
};

/// Nothing is laid out until it is measured or drawn.
class TextBlock final : public Image {
public:
    TextBlock(std::string text, Rect box, const TextStyle& style, std::string_view language);

    const std::string& text() const { return text_; }
    const std::string& language() const { return language_; }
    TextFit fit() const;
    Bitmap pixels() const override;

private:
    std::string text_, language_;
    Rect box_;
    TextStyle style_;
};

} // namespace platform
