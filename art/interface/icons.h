// The signs on buttons.
#pragma once

#include "art/interface/style.h"

namespace ui {

enum class Icon {
    Close,
    Tick,
    Plus,
    Back,
    Left,
    Right,
    Up,
    Down,
    Play,
    Pause,
    Replay,
    Skip,
    Home,
    Map,
    Settings,
    Exit,
    Hint,
    SpecialHint,
    Question,
    Tasks,
    Book,
    Video,
    Magnifier,
    Lock,
    Clock,
    Share,
    Star,
    Heart,
    Mail,
    Music,
    Effects,
    Language,
    Coin,
    Cloud,
    Download,
    Trophy,
    News,
    Games,
    Person,
    Camera,
    Quill,
    Chat,
    Shield,
};

/// A flat sign about 44 units across, centred on the origin.
kit::Node glyph(Icon icon, kit::Colour colour = ivory);

/// The same in carved ivory, to lie on enamel or wood.
kit::Node carved(Icon icon, kit::Colour colour = ivory);

} // namespace ui
