// What the art tests of rooms and close-ups share: a finger's size, finding a clip, checking a spot that the
// level's code will look for, the stages of a clip and the sounds of a level.
#pragma once

#include "art/kit/symbol_data.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace art_tests {

/// Drawing units are two thirds of a stage unit; a finger needs 88 stage units each way.
inline constexpr double leastFinger = 88.0 / kit::stageUnitsPerUnit;

/// The child clip of that name, looking no deeper; null if there is none.
const kit::SymbolData* childNamed(const kit::SymbolData* parent, std::string_view name);

/// The clip at a dotted path of names, looking through unnamed groups; null if there is none.
const kit::SymbolData* clipAt(const kit::SymbolData* from, std::string_view path);

/// Fails unless `symbol` has `path` and, where it is pressed, it takes a finger each way. `where` names the
/// symbol in the message.
void expectSpot(const kit::Symbol& symbol, const std::string& path, std::string_view where = "",
                bool pressed = true);

/// The spots that the level's code looks for in one exported view.
struct Expected {
    const char* symbol;
    std::vector<std::string> paths;
};

/// Checks each spot of each view of `package` with `expectSpot`; `pressed` tells which are pressed.
void expectContract(const std::string& package, std::span<const Expected> views,
                    bool (*pressed)(const std::string& path));

/// Fails where a spot of these views that is pressed does not lie wholly inside `area`.
void expectPressedWithin(const std::string& package, std::span<const Expected> views,
                         bool (*pressed)(const std::string& path), kit::Rect area);

/// `prefix` and each number from `first` to `last`: "h1", "h2"...
std::vector<std::string> numbered(const std::string& prefix, int first, int last);

/// Fails unless the clip's stages `a1`... come in order, and each sound frame lies inside the clip and on no
/// label, whose script would cut the sound. `where` names the clip in the messages. Gives the stages' frames.
std::vector<int> expectStages(const kit::SymbolData& clip, int count, std::span<const int> soundFrames,
                              const std::string& where);

/// A stage clip of an exported view, and the frames at which its close-up cues sounds.
struct Stages {
    const char* symbol;
    /// Empty for the view itself.
    std::string clip;
    int count;
    std::vector<int> soundFrames;
    /// The clip runs at least this long, as its last cue needs.
    int leastFrames = 0;
};

/// Checks each clip of `package` with `expectStages`.
void expectStages(const std::string& package, std::span<const Stages> stages);

/// Fails unless each effect `name` + `suffix` of `package` is there and, mastered, is heard at its kind's
/// loudness and starts and ends in silence.
void expectEffectsHeardCleanly(const std::string& package, std::string_view suffix,
                               std::span<const char* const> effects);

} // namespace art_tests
