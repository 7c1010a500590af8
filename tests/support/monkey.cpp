// The monkey's actions, and how it aims.
#include "tests/support/monkey.h"

#include <algorithm>
#include <fmt/core.h>

namespace support {
namespace {

using platform::Clip;
using platform::Point;

/// Mostly too short for an animation to end.
constexpr int pauses[] = {0, 0, 0, 0, 0, 35, 70, 100, 140, 200, 300, 500, 900, 2000};

/// These lead away from the level or end it, and would leave the monkey little time there.
constexpr std::string_view rarelyPressed[] = {"Menu",  "store",    "Earn_btn",  "walk_btn",  "pause_btn",
                                              "taskl", "ResetBtn", "gskip_btn", "gHome_btn", "gLevel_btn",
                                              "butt",  "downbtn",  "exit_btn"};
constexpr int rarity = 4;

constexpr const char* interruptions[] = {"back", "background", "cancel", "wait 2500"};

bool isSlot(const Clip& clip) {
    return clip.parent().name() == "mcContainer";
}

bool isDropTarget(const Clip& clip) {
    return clip.name() == "spark" || clip.name() == "hit";
}

} // namespace

void Monkey::act() {
    static constexpr std::pair<int, void (Monkey::*)()> actionsPerThousand[] = {
        {520, &Monkey::tap},        {80, &Monkey::doubleTap},  {100, &Monkey::flurry},
        {50, &Monkey::tapAnywhere}, {80, &Monkey::dragItem},   {40, &Monkey::dragAnything},
        {12, &Monkey::back},        {15, &Monkey::background}, {3, &Monkey::restart},
        {100, &Monkey::followHint},
    };
    if (game_.player.game().ended())
        return restart();
    int lot = below(1000);
    for (const auto& [share, action] : actionsPerThousand)
        if ((lot -= share) < 0) {
            (this->*action)();
            break;
        }
    if (const int pause = pauses[below(std::size(pauses))])
        game_.run(fmt::format("wait {}", pause));
}

void Monkey::tap() {
    game_.touch("tap", aimAt(buttons()));
}

void Monkey::doubleTap() {
    tap();
    game_.touch("tap", game_.player.game().stage.pointer());
}

void Monkey::flurry() {
    for (int taps = 2 + below(3); taps > 0; --taps)
        game_.touch("jab", below(3) == 0 ? game_.player.game().stage.pointer() : aimAt(buttons()));
}

void Monkey::tapAnywhere() {
    game_.touch("tap", pointIn(platform::stageArea));
}

void Monkey::dragItem() {
    std::vector<Clip> slots = buttons(), targets = game_.shownClips();
    std::erase_if(slots, std::not_fn(isSlot));
    std::erase_if(targets, std::not_fn(isDropTarget));
    game_.touch("press", aimAt(slots));
    finishDrag(targets.empty() ? pointIn(platform::stageArea)
                               : targets[below(targets.size())].bounds().centre());
}

void Monkey::dragAnything() {
    game_.touch("press", aimAt(buttons()));
    finishDrag(pointIn(platform::stageArea));
}

void Monkey::finishDrag(Point to) {
    game_.touch("move", to);
    if (below(5) == 0)
        game_.run(interruptions[below(std::size(interruptions))]);
    game_.run("release");
    game_.run("foreground");
}

void Monkey::back() {
    game_.run("back");
}

void Monkey::background() {
    game_.run("background");
    game_.run(fmt::format("wait {}", pauses[below(std::size(pauses))]));
    game_.run(below(5) == 0 ? "restart" : "foreground");
}

void Monkey::restart() {
    game_.run("restart");
}

void Monkey::followHint() {
    HintFollower(game_, plan_).move();
}

Point Monkey::pointIn(platform::Rect area) {
    const auto along = [this](double start, double length) {
        return std::round(start + length * below(100) / 100);
    };
    return {along(area.x, area.width), along(area.y, area.height)};
}

Point Monkey::aimAt(std::vector<Clip> clips) {
    while (!clips.empty()) {
        std::swap(clips[below(clips.size())], clips.back());
        const Clip clip = clips.back();
        clips.pop_back();
        const Point point = pointIn(clip.bounds());
        if (clip.contains(game_.player.game().stage.clipAt(point)))
            return point;
    }
    return pointIn(platform::stageArea);
}

std::vector<Clip> Monkey::buttons() {
    std::vector<Clip> clips = game_.buttons();
    if (below(rarity) != 0)
        std::erase_if(clips, [](const Clip& clip) { return std::ranges::count(rarelyPressed, clip.name()); });
    return clips;
}

} // namespace support
