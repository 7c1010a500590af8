// The rows in which a level says which hint fits the moment.
#pragma once

#include "level_engine/hints/hint_frame.h"
#include "level_engine/rules.h"

#include <map>
#include <span>

namespace level_engine {

struct Hint {
    enum class Kind { Hotspot, Item, Text, Hand, BackArrow };

    Kind kind;
    /// Of the layer that shows it. An item without one only blinks in its slot.
    HintFrame frame{};
    int item = 0;
    /// What it is paid for under, or 0 when it is free. Hints that share one are paid for once.
    int zoomID = 0;
    /// The player is first taken out of the close-up and into this scene.
    std::string_view leaveTo{};
};

/// A glow on a hotspot, in whichever room that is.
constexpr Hint hotspot(int glow) {
    return {.kind = Hint::Kind::Hotspot, .frame = glow, .zoomID = glow};
}

/// A hand that takes an item along a path to its target.
constexpr Hint dragItem(int item, HintFrame path, std::string_view leaveTo = {}) {
    return {.kind = Hint::Kind::Item, .frame = path, .item = item, .zoomID = 100 + item, .leaveTo = leaveTo};
}

/// An item that wants a closer look.
constexpr Hint openItem(int item) {
    return dragItem(item, 0);
}

/// A page of the hint box.
constexpr Hint page(int frame, int zoomID) {
    return {.kind = Hint::Kind::Text, .frame = frame, .zoomID = zoomID};
}

/// A pointer at something in view.
constexpr Hint hand(HintFrame frame) {
    return {.kind = Hint::Kind::Hand, .frame = frame};
}

/// A pointer at the close button.
inline constexpr Hint backArrow{.kind = Hint::Kind::BackArrow};

/// One row, or a list of rows and other lists.
class HintRules {
public:
    HintRules(Condition when, Hint hint) : rows_{{std::move(when), hint}} {}
    HintRules(std::initializer_list<HintRules> lists);

    /// The same rows, for use only while a further condition holds.
    HintRules onlyWhile(const Condition& condition) const;
    /// The hint of the first row that holds, or null.
    const Hint* choose(const Level& level) const;
    /// Every row's hint, in order.
    std::vector<Hint> hints() const;

private:
    struct HintRule {
        Condition when;
        Hint hint;
    };

    std::vector<HintRule> rows_;
};

inline HintRules otherwise(Hint hint) {
    return {always, hint};
}

/// A clip of the level timeline is on show, such as a hotspot whose close-up still holds something.
Condition shown(std::string_view clip);

/// One holder of a special hint, lit while its condition holds.
struct GlowSlot {
    Condition lit;
};

/// A slot for each clip that the art puts a holder on, lit while that clip is on show, or, for the slot of
/// that number (from 1), while its own condition holds.
std::vector<GlowSlot> glowSlots(std::span<const std::string_view> targets,
                                const std::map<int, Condition>& conditions = {});

} // namespace level_engine
