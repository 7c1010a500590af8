// The signs on buttons.
#include "art/interface/icons.h"

namespace ui {
using namespace kit;
namespace {

/// A filled outline, whose inner outlines are holes, and pen strokes.
struct Sign {
    // What glyph searches for. The order of the rows does not matter, but if an icon had two rows,
    // only the first would be drawn.
    Icon icon;
    // SVG-style path text with the origin at the middle of the sign and y pointing down. It stays
    // empty for a sign made of strokes alone.
    const char* solid = "";
    // Open or closed lines in the same coordinates as the solid, drawn over it in the same colour,
    // so that the two merge into one shape.
    const char* strokes = "";
    // The width of the strokes in the sign's own units; Home, Share and Effects are among those
    // that keep the 4. It has no effect without strokes, and a row that sets it must also give the
    // strokes before it.
    double pen = 4;
};

// Each row gives the members in the order of Sign and may leave out the last ones. Neighbouring
// string literals join into one path. A full circle takes two half arcs, as in Clock, because an
// arc that ends where it starts draws nothing. Play uses one triangle as both solid and stroke, so
// its pen of 4 adds 2 units all round. Keep new signs near 44 units across, since the buttons
// scale them on that footing.
constexpr Sign signs[] = {
    {Icon::Close, "", "M-13 -13 L13 13 M13 -13 L-13 13", 8},
    {Icon::Tick, "", "M-16 1 L-5 13 L17 -13", 8},
    {Icon::Plus, "", "M-15 0 H15 M0 -15 V15", 8},
    {Icon::Back, "M-21 -6 L-4 -20 V8Z", "M-6 -6 H5 C21 -6 21 16 5 16 H-6", 7},
    {Icon::Left, "", "M6 -16 L-10 0 L6 16", 8},
    {Icon::Right, "", "M-6 -16 L10 0 L-6 16", 8},
    {Icon::Up, "", "M-16 6 L0 -10 L16 6", 8},
    {Icon::Down, "", "M-16 -6 L0 10 L16 -6", 8},
    {Icon::Play, "M-10 -16 L18 0 L-10 16Z", "M-10 -16 L18 0 L-10 16Z"},
    {Icon::Pause, "", "M-8 -13 V13 M8 -13 V13", 9},
    {Icon::Replay, "M21 -21 V-2 H2Z", "M12 -11 A16 16 0 1 0 15 7", 6.5},
    {Icon::Skip, "M-19 -14 L-1 0 L-19 14Z M-2 -14 L16 0 L-2 14Z", "M18 -12 V12", 4.5},
    {Icon::Home, "M0 -11 L15 2 V18 H5 V6 H-5 V18 H-15 V2Z M10 -19 H15 V-7 L10 -11Z", "M-20 -1 L0 -19 L20 -1"},
    {Icon::Map, "M-21 -13 L-9 -18 V13 L-21 18Z M-6 -18 L6 -13 V18 L-6 13Z M9 -13 L21 -18 V13 L9 18Z"},
    {Icon::Settings, "M-15 0 A15 15 0 1 0 15 0 A15 15 0 1 0 -15 0Z M-7 0 A7 7 0 1 0 7 0 A7 7 0 1 0 -7 0Z",
     "M0 -14 V-17 M0 14 V17 M-14 0 H-17 M14 0 H17 M10 10 L12 12 M-10 10 L-12 12 M10 -10 L12 -12 "
     "M-10 -10 L-12 -12",
     8},
    {Icon::Exit, "M10 -11 L23 0 L10 11Z", "M3 -12 V-18 H-16 V18 H3 V12 M-5 0 H11", 5},
    {Icon::Hint,
     "M0 -17 C14 -17 16 -3 9 4 C7 6 6 8 6 11 H-6 C-6 8 -7 6 -9 4 C-16 -3 -14 -17 0 -17Z "
     "M-1 -13 C-6 -13 -9 -9 -9 -5 H-6 C-6 -8 -4 -10 -1 -10Z",
     "M-5 15 H5 M-3 20 H3 M-22 -5 H-18 M22 -5 H18 M-17 -19 L-14 -16 M17 -19 L14 -16 M0 -25 V-22", 3.2},
    {Icon::SpecialHint,
     "M-23 4 Q0 -19 23 4 Q0 27 -23 4Z M-9 4 A9 9 0 1 0 9 4 A9 9 0 1 0 -9 4Z "
     "M-5 4 A5 5 0 1 0 5 4 A5 5 0 1 0 -5 4Z",
     "M0 -13 V-20 M-10 -11 L-13 -17 M10 -11 L13 -17 M-18 -6 L-22 -10 M18 -6 L22 -10", 3.2},
    {Icon::Question, "", "M-10 -9 C-10 -22 11 -22 11 -9 C11 -2 0 -2 0 6 M0 17 V17.2", 7},
    {Icon::Tasks, "",
     "M-19 -13 L-15 -9 L-9 -17 M-19 1 L-15 5 L-9 -3 M-2 -13 H18 M-2 1 H18 M-2 15 H18 M-16 15 H-13", 4.5},
    {Icon::Book, "M-1.5 -11 Q-9 -18 -18 -15 V10 Q-9 8 -1.5 14Z M1.5 -11 Q9 -18 18 -15 V10 Q9 8 1.5 14Z",
     "M-22 -10 V15 Q-9 12 0 18 Q9 12 22 15 V-10", 2.6},
    {Icon::Video, "M-16 -15 H16 Q21 -15 21 -10 V10 Q21 15 16 15 H-16 Q-21 15 -21 10 V-10 Q-21 -15 -16 -15Z "
                  "M-6 -9 V9 L10 0Z"},
    {Icon::Magnifier, "M7 2 L21 15 Q21 21 15 21 L2 7Z", "M-18 -5 A13 13 0 1 0 8 -5 A13 13 0 1 0 -18 -5Z", 5},
    {Icon::Lock, "M-15 -4 H15 V16 Q15 20 11 20 H-11 Q-15 20 -15 16Z M-2 8 A4 4 0 1 1 2 8 L3 15 H-3Z",
     "M-9 -4 V-10 A9 9 0 0 1 9 -10 V-4", 5},
    {Icon::Clock, "", "M-18 0 A18 18 0 1 0 18 0 A18 18 0 1 0 -18 0Z M0 -11 V0 L8 6", 4.5},
    {Icon::Share,
     "M-20 0 A7 7 0 1 0 -6 0 A7 7 0 1 0 -20 0Z M4 -13 A7 7 0 1 0 18 -13 A7 7 0 1 0 4 -13Z "
     "M4 13 A7 7 0 1 0 18 13 A7 7 0 1 0 4 13Z",
     "M11 -13 L-13 0 L11 13"},
    {Icon::Star, "M0 -22 L6.4 -8 L22 -6.4 L10.4 4 L13.6 19 L0 11.4 L-13.6 19 L-10.4 4 L-22 -6.4 L-6.4 -8Z"},
    {Icon::Heart, "M0 19 C-32 -2 -16 -27 0 -10 C16 -27 32 -2 0 19Z"},
    {Icon::Mail, "M-20 -15 H20 L0 2Z M-21 -11 L0 7 L21 -11 V15 H-21Z"},
    {Icon::Music, "M-9 -15 L17 -21 V9 C17 18 2 19 2 12 C2 7 9 5 13 6 V-11 L-5 -7 V14 C-5 23 -20 24 -20 17 "
                  "C-20 12 -13 10 -9 11Z"},
    {Icon::Effects, "M-21 -7 H-12 L1 -18 V18 L-12 7 H-21Z", "M7 -7 Q12 0 7 7 M13 -14 Q24 0 13 14"},
    {Icon::Language, "",
     "M-19 0 A19 19 0 1 0 19 0 A19 19 0 1 0 -19 0Z M0 -19 C-12 -9 -12 9 0 19 C12 9 12 -9 0 -19Z "
     "M-17 -6.5 H17 M-17 6.5 H17",
     3.2},
    {Icon::Coin,
     "M-17 -11 A17 8 0 1 0 17 -11 A17 8 0 1 0 -17 -11Z M-17 -5 C-11 3 11 3 17 -5 V-1 C15 9 -15 9 -17 -1Z "
     "M-17 4 C-11 12 11 12 17 4 V8 C15 14 8 15.5 0 15.5 C-8 15.5 -15 14 -17 8Z",
     "M-15.5 15 C-9 22 9 22 15.5 15", 3.4},
    {Icon::Cloud, "M-12 13 C-26 13 -26 -4 -14 -5 C-13 -20 8 -21 11 -7 C26 -8 27 13 13 13Z"},
    {Icon::Download, "M0 10 L14 -6 H5 V-20 H-5 V-6 H-14Z", "M-17 8 V17 H17 V8", 5},
    {Icon::Trophy, "M-12 -19 H12 C13 -4 9 3 3 6 V12 L11 15 V20 H-11 V15 L-3 12 V6 C-9 3 -13 -4 -12 -19Z",
     "M-12 -14 H-19 C-20 -5 -15 -1 -9 0 M12 -14 H19 C20 -5 15 -1 9 0", 3.2},
    {Icon::News,
     "M-14 -17 H20 V13 Q20 17 16 17 H-17 Q-14 16 -14 12Z M-9 -12 H15 V-7 H-9Z M-9 -3 H1 V11 H-9Z "
     "M5 -3 H15 V0 H5Z M5 2.5 H15 V5.5 H5Z M5 8 H15 V11 H5Z",
     "M-19 -9 V13 Q-19 15.5 -16 15.5", 3},
    {Icon::Games, "", "M-13 -13 H-7 V-7 H-13Z M7 -13 H13 V-7 H7Z M-13 7 H-7 V13 H-13Z M7 7 H13 V13 H7Z", 10},
    {Icon::Person, "M-9 -11 A9 9 0 1 0 9 -11 A9 9 0 1 0 -9 -11Z M-17 18 C-17 -4 17 -4 17 18Z"},
    {Icon::Camera,
     "M-20 -11 H-9 L-6 -17 H6 L9 -11 H20 V16 H-20Z M-10 2 A10 10 0 1 0 10 2 A10 10 0 1 0 -10 2Z", "M0 2 h.1",
     11},
    {Icon::Quill, "M20 -20 C0 -19 -13 -6 -12 11 C-2 12 5 9 9 4 L2 3 L13 -2 C17 -8 19 -13 20 -20Z",
     "M-18 19 L-8 6", 3.4},
    {Icon::Chat, "M-11 10 C-27 2 -21 -18 0 -18 C27 -18 27 13 -1 13 L-15 21Z"},
    {Icon::Shield, "M0 -21 Q8 -15 17 -15 C18 4 12 15 0 21 C-12 15 -18 4 -17 -15 Q-8 -15 0 -21Z "
                   "M-10 0 L-3 8 L10 -6 L7 -9 L-3 2 L-7 -3Z"},
};

} // namespace

// Looks the icon up row by row and draws its solid, then its strokes, in one colour. The result is
// flat; carved adds the relief and the shadow.
Node glyph(Icon icon, Colour colour) {
    // Holes depend on pierced and not on the direction of the outlines. In Settings both circles
    // run the same way round, so a plain nonzero fill would close the hole in the hub.
    for (const Sign& sign : signs)
        if (sign.icon == icon)
            return {fill(sign.solid, colour).pierced(), line(sign.strokes, colour, sign.pen)};
    // An icon without a row gives an empty drawing and no error, and carved would then show
    // nothing either. Every icon in the enum has a row now; a new one needs its own.
    return {};
}

// The filters work on the whole group, so solid and strokes are raised as one piece. Relief comes
// before the shadow; the other way round, it would shape the shadow as well. The square of 52
// leaves about 4 units on each side of a sign of 44. Callers scale the finished drawing, as
// roundFace does by radius / 42.
Node carved(Icon icon, Colour colour) {
    // The clear square gives the filters room round a narrow sign.
    return Node{rect(centred(52, 52), black).opacity(0), glyph(icon, colour)}
        .filtered(relief({.softness = .9, .depth = 1.1, .shine = .5}))
        .filtered(castShadow({.offset = {.8, 2}, .softness = 1.2, .strength = .8}));
}

} // namespace ui
