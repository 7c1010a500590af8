// How a text is set.
#pragma once

#include <cstdint>

namespace platform {

enum class Face { Serif, Display, Sans };
/// Start and End swap sides in right-to-left languages.
enum class Align { Start, Centre, End, Left, Right };

struct TextStyle {
    double size = 36;
    std::uint32_t colour = 0;
    Face face = Face::Serif;
    bool bold = false, italic = false;
    Align align = Align::Centre;
    bool atTop = false;
    double outline = 0;
    std::uint32_t outlineColour = 0;
    bool shadow = false;

    bool operator==(const TextStyle&) const = default;
};

} // namespace platform
