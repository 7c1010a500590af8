// The card that shows a worded hint, a puzzle's goal or a clue.
#pragma once

#include "art/kit/kit.h"

namespace level_kit {

struct HintPage {
    int frame;
    /// The id of the page's words. Code sets them in `lang_box.Txtbox1` on a page without a picture; above a
    /// picture they are a caption.
    std::string text;
    /// An ink drawing of at most 400 by 280 units round the origin.
    std::optional<kit::Node> picture{};
    /// Of the words above a picture. A long hint takes up to 160, over a picture of at most 230 units high.
    double captionHeight = 88;
};

/// `mcHintContainer`: empty on frame 1, with one close button `but` for all its pages.
kit::Symbol hintBox(const std::vector<HintPage>& pages);

} // namespace level_kit
