// One way of entering an answer for each kind of puzzle.
#include "tests/support/known_answers.h"

#include "platform/display/node.h"
#include "tools/play/finder.h"

#include <algorithm>
#include <fmt/core.h>

namespace support {

using platform::Clip;

void turnDials(RecordedGame& game, std::string_view faces, std::span<const int> answer,
               std::string_view board) {
    for (std::size_t dial = 1; dial <= answer.size(); ++dial)
        game.run(fmt::format("tap {3}.n{0} until {3}.{1}{0} at {2}", dial, faces, answer[dial - 1], board));
}

// A grid's tiles are sorted along a snake through its rows, so that each swap is of neighbours.
void sortTiles(RecordedGame& game, std::string_view board, std::span<const int> answer, int columns,
               std::string_view family) {
    std::vector<int> order;
    for (int index = 0; index < std::ssize(answer); ++index) {
        const int row = columns ? index / columns : 0, column = columns ? index % columns : index;
        order.push_back(row % 2 ? row * columns + columns - 1 - column : index);
    }
    const auto tile = [&](int place) { return fmt::format("{}.{}{}", board, family, order[place] + 1); };
    std::vector<int> faces;
    for (int place = 0; place < std::ssize(answer); ++place) {
        const Clip clip = play::matches(game.player.game(), tile(place)).at(0);
        faces.push_back(clip.currentFrame());
        if (const bool selected = clip.node()->glow.has_value(); selected)
            game.run("tap " + tile(place));
    }
    for (int place = 0; place < std::ssize(answer); ++place)
        for (int at = int(std::ranges::find(faces, answer[order[place]]) - faces.begin()); at > place; --at) {
            game.run("tap " + tile(at));
            game.run("tap " + tile(at - 1));
            std::swap(faces[at], faces[at - 1]);
        }
}

void typeCode(RecordedGame& game, std::string_view code) {
    game.run("tap puzz.clr");
    for (char digit : code)
        game.run(fmt::format("tap puzz.q{}", digit == '0' ? 10 : digit - '0'));
    game.run("tap puzz.entr");
}

void resetAndPlay(RecordedGame& game, const std::string& script) {
    game.run("tap resetbtn");
    game.include(script);
}

void enterKnownAnswer(RecordedGame& game, const LevelPlan& plan) {
    const Clip gameMc = game.player.game().level()->gameMc(), panell = gameMc["panell"];
    plan.answers.at((panell.visible() ? panell : gameMc).currentLabel())(game);
}

std::string LevelPlan::saveFile() const {
    const int first = (number - 1) / 10 * 10 + 1;
    return fmt::format("File{}to{}.conf", first, first + 9);
}

} // namespace support
