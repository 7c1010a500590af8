// The points that each solved step earns, and the bar that shows them.
#pragma once

namespace level_engine {

class Level;

class ProgressBar {
public:
    explicit ProgressBar(Level& level) : level_(level) { NProgresscheck1(); }

    /// Counts one step.
    void NProgresscheck();

private:
    /// Redraws the bar, whose frames run from empty to full.
    void NProgresscheck1();

    Level& level_;
};

} // namespace level_engine
