// Joining hint rules and choosing among them.
#include "level_engine/hints/hint_rules.h"

#include "level_engine/level.h"

namespace level_engine {

// Keeps hint rows in one flat list, in which order is priority: the first row whose condition
// holds gives the hint. Joining lists keeps their order, and narrowing works on a copy, so the
// original rules stay as they were.
HintRules::HintRules(std::initializer_list<HintRules> lists) {
    for (const HintRules& list : lists)
        rows_.insert(rows_.end(), list.rows_.begin(), list.rows_.end());
}

HintRules HintRules::onlyWhile(const Condition& condition) const {
    HintRules narrowed = *this;
    for (HintRule& row : narrowed.rows_)
        row.when = condition && row.when;
    return narrowed;
}

// The result points into these rows, so it must not outlive them.
const Hint* HintRules::choose(const Level& level) const {
    for (const HintRule& row : rows_)
        if (row.when.holds(level))
            return &row.hint;
    return nullptr;
}

Condition shown(std::string_view clip) {
    // Only a view of the name is captured, so its text must outlive the condition, as a literal
    // does.
    return {[=](const Level& level) { return level.gameMc[clip].visible(); }};
}

std::vector<GlowSlot> glowSlots(std::span<const std::string_view> targets,
                                const std::map<int, Condition>& conditions) {
    std::vector<GlowSlot> slots;
    for (std::string_view target : targets) {
        // The size plus one is the number of the slot about to be added. With three targets and a
        // condition for 2, slots 1 and 3 follow their clips.
        const auto own = conditions.find(int(slots.size()) + 1);
        slots.push_back({own == conditions.end() ? shown(target) : own->second});
    }
    return slots;
}

std::vector<Hint> HintRules::hints() const {
    std::vector<Hint> all;
    for (const HintRule& row : rows_)
        all.push_back(row.hint);
    return all;
}

} // namespace level_engine
