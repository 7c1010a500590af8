// Running and keeping script lines, and listing what is on the stage.
#include "tests/support/recorded_game.h"

#include "platform/display/node.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>

namespace support {
namespace {

using platform::Clip;
using platform::Node;
using platform::Point;

constexpr std::size_t linesQuoted = 25;

void addShown(const Node& node, bool onlyWithInput, std::vector<Clip>& clips) {
    if (onlyWithInput && !node.inputChildren)
        return;
    for (const auto& child : node.children) {
        if (!child->visible)
            continue;
        if (!child->name.empty() && (child->inputItself || !onlyWithInput))
            clips.emplace_back(child);
        addShown(*child, onlyWithInput, clips);
    }
}

std::vector<Clip> shownOn(const platform::Stage& stage, bool onlyWithInput) {
    std::vector<Clip> clips;
    addShown(*stage.root().node(), onlyWithInput, clips);
    return clips;
}

/// The level itself listens for the ways out, which it knows by their names.
bool isButton(const Clip& clip) {
    const auto listens = [](const platform::Listener& listener) { return !listener.callback->revoked; };
    return clip.name().starts_with("main") || clip.name().starts_with("zoom5") ||
           std::ranges::any_of(clip.node()->listeners, listens);
}

} // namespace

void RecordedGame::run(const std::string& line) {
    lines_.push_back(line);
    player.run(line);
}

void RecordedGame::include(const std::string& script) {
    run(fmt::format("include \"{}/{}\"", PLAY_SCRIPTS, script));
}

void RecordedGame::touch(const std::string& verb, Point point) {
    run(fmt::format("{} @{:.0f},{:.0f}", verb, point.x, point.y));
}

std::string RecordedGame::transcript(const std::string& name) const {
    const std::string path = std::filesystem::temp_directory_path() / (name + ".play");
    std::ofstream(path) << fmt::format("{}\n", fmt::join(lines_, "\n"));
    const auto last = std::span(lines_).last(std::min(linesQuoted, lines_.size()));
    return fmt::format("{} ends:\n{}", path, fmt::join(last, "\n"));
}

std::vector<Clip> RecordedGame::shownClips() {
    return shownOn(player.game().stage, false);
}

std::vector<Clip> RecordedGame::buttons() {
    std::vector<Clip> clips = shownOn(player.game().stage, true);
    std::erase_if(clips, std::not_fn(isButton));
    return clips;
}

} // namespace support
