// Checking, as a level loads, that each hint row names a target that lies where the hint is shown.
#include "level_engine/hints/hint_check.h"

#include <algorithm>
#include <fmt/core.h>

namespace level_engine {
namespace {

void fail(std::string_view view, const std::string& why) {
    throw std::logic_error(fmt::format("the hints of {} {}", view, why));
}

/// The one target of a frame and step, in the layer's view or, for the close button, in any.
void checkTarget(std::span<const HintTarget> layer, HintFrame frame, std::string_view view) {
    const auto same = [&](const HintTarget& target) {
        return target.frame.number == frame.number && target.frame.step == frame.step;
    };
    const auto found = std::ranges::find_if(layer, same);
    if (found == layer.end())
        fail(view, fmt::format("point at frame {}.{}, which has no target", frame.number, frame.step));
    if (const std::string_view lies = viewOf(*found); !lies.empty() && lies != view)
        fail(view, fmt::format("point at {}, which lies in another view", found->path));
}

void checkHint(const HintData& hints, const Hint& hint, std::string_view view) {
    switch (hint.kind) {
    case Hint::Kind::Hotspot:
        if (std::ranges::find(hints.glows, hint.frame.number, &GlowTarget::frame) == hints.glows.end())
            fail(view, fmt::format("light glow {}, which has no target", hint.frame.number));
        return;
    case Hint::Kind::Hand:
        return checkTarget(hints.pointers, hint.frame, hint.leaveTo.empty() ? view : hint.leaveTo);
    case Hint::Kind::Item:
        if (hint.frame.number != 0)
            checkTarget(hints.paths, hint.frame, hint.leaveTo.empty() ? view : hint.leaveTo);
        return;
    case Hint::Kind::Text:
    case Hint::Kind::BackArrow:
        return;
    }
}

} // namespace

void checkHints(const HintData& hints) {
    if (!eachFrameOnce(hints.glows, hints.roomGlows) || !eachFrameOnce(hints.pointers) ||
        !eachFrameOnce(hints.paths))
        throw std::logic_error("two hint targets share a frame, or a glow frame is missing");
    for (const auto& [view, rules] : hints.rules)
        for (const Hint& hint : rules.hints())
            checkHint(hints, hint, view);
}

} // namespace level_engine
