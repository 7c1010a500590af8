// One way of entering an answer for each kind of puzzle.
#include "tests/support/known_answers.h"

#include "levels/level1/answers.h"
#include "platform/display/node.h"
#include "tools/play/finder.h"

#include <algorithm>
#include <fmt/core.h>

namespace support {
namespace {

using platform::Clip;

/// Each button `n` + number turns the face of the same number.
void turnDials(RecordedGame& game, std::string_view faces, std::span<const int> answer) {
    for (std::size_t dial = 1; dial <= answer.size(); ++dial)
        game.run(fmt::format("tap panell.n{0} until panell.{1}{0} at {2}", dial, faces, answer[dial - 1]));
}

/// Swaps only neighbours, which every board allows.
void sortTiles(RecordedGame& game, std::string_view board, std::span<const int> answer) {
    const auto tile = [&](int index) { return fmt::format("{}.n{}", board, index + 1); };
    std::vector<int> faces;
    for (int index = 0; index < std::ssize(answer); ++index) {
        const Clip clip = play::matches(game.player.game(), tile(index)).at(0);
        faces.push_back(clip.currentFrame());
        if (const bool selected = clip.node()->glow.has_value(); selected)
            game.run("tap " + tile(index));
    }
    for (int place = 0; place < std::ssize(answer); ++place)
        for (int at = int(std::ranges::find(faces, answer[place]) - faces.begin()); at > place; --at) {
            game.run("tap " + tile(at));
            game.run("tap " + tile(at - 1));
            std::swap(faces[at], faces[at - 1]);
        }
}

void typeCode(RecordedGame& game) {
    game.run("tap puzz.clr");
    for (char digit : level1::keypadCode)
        game.run(fmt::format("tap puzz.q{}", digit == '0' ? 10 : digit - '0'));
    game.run("tap puzz.entr");
}

/// The grid goes back to its start when it is closed by the frame's button, which it has when opened again.
void pushGrid(RecordedGame& game) {
    for (const char* button : {"ww", "mov16", "panell.but", "mov16"})
        game.run(fmt::format("tap {}", button));
    game.include("level1/grid.inc");
}

void resetAndPlay(RecordedGame& game, const std::string& script) {
    game.run("tap resetbtn");
    game.include(script);
}

const std::map<std::string, void (*)(RecordedGame&)> answers{
    {"a6", [](RecordedGame& game) { sortTiles(game, "panell.mc6", level1::bookcaseTiles); }},
    {"a14", [](RecordedGame& game) { turnDials(game, "n", level1::FinalArr14); }},
    {"a16", pushGrid},
    {"a18", [](RecordedGame& game) { turnDials(game, "s", level1::dialAnswer); }},
    {"a20", typeCode},
    {"iner2", [](RecordedGame& game) { sortTiles(game, "panell.puz", level1::puz_final); }},
    {"iner4", [](RecordedGame& game) { turnDials(game, "n", level1::FinalArr15); }},
    {"zoom51", [](RecordedGame& game) { resetAndPlay(game, "level1/toggle_lock.inc"); }},
    {"zoom52", [](RecordedGame& game) { resetAndPlay(game, "level1/lamp_dial.inc"); }},
};

} // namespace

void enterKnownAnswer(RecordedGame& game) {
    const Clip gameMc = game.player.game().level()->gameMc(), panell = gameMc["panell"];
    answers.at((panell.visible() ? panell : gameMc).currentLabel())(game);
}

} // namespace support
