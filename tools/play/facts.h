// What a script can ask about the game.
#pragma once

#include "tools/play/game.h"
#include "tools/play/words.h"

namespace play {

inline constexpr const char* recordFile = "tamsivorn.conf";

struct Finding {
    bool holds;
    /// What is the case, for the message when it does not hold.
    std::string found;
};

Finding examine(const Game& game, Words fact);

/// The group save file that holds a level's save. The path begins with the level's key, such as Game12.
std::string groupFileOf(const std::string& path);

/// Absent when the file is missing or unreadable.
platform::SaveValue storedValue(const platform::Storage& storage, const std::string& file);

} // namespace play
