// The display tree flattened into what is to be painted, back to front.
#pragma once

#include "platform/display/clip.h"
#include "platform/display/image.h"

namespace platform {

struct Sprite {
    /// Without one, the sprite is a plain fill of `area`.
    std::shared_ptr<const Image> image;
    Rect area;
    std::uint32_t colour = 0;
    Transform place;
    double alpha = 1;
    /// On the stage.
    Rect window = stageArea;
    bool additive = false;
    /// Paints the image's halo instead of the image.
    std::optional<Glow> glow;

    bool operator==(const Sprite&) const = default;
};

using DisplayList = std::vector<Sprite>;
using Images = std::vector<std::shared_ptr<const Image>>;

/// Leaves out what is hidden, off the stage or behind a backdrop.
DisplayList displayListOf(const Clip& root);

/// The pictures that playing clips will show within the next second.
Images upcomingPictures(const Clip& root);

} // namespace platform
