// What the art tests of rooms and close-ups share: a finger's size, finding a clip, and checking a spot that
// the level's code will look for.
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

} // namespace art_tests
