// The card that shows a puzzle's goal, a written hint or the picture of an answer.
#pragma once

#include "platform/display/scope.h"

namespace level_engine {

class Level;

class HintBox {
public:
    explicit HintBox(Level& level);

    void show(int page);
    void hide() { mcHintContainer_.hide(); }

private:
    void hideHint();

    Level& level_;
    platform::Scope scope_;
    platform::Clip mcHintContainer_;
    /// The page shown last.
    int page_ = 0;
};

} // namespace level_engine
