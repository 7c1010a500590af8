// A game on a disk in memory, driven by script lines that are kept, so that a failure can be played again.
#pragma once

#include "tests/support/memory_disk.h"
#include "tools/play/player.h"

namespace support {

class RecordedGame {
public:
    explicit RecordedGame(MemoryDisk files = {}) : disk(std::move(files)) {}

    /// One line of a play script.
    void run(const std::string& line);
    /// A script of tests/play, such as "level1/intro.inc".
    void include(const std::string& script);
    /// The same as `verb @X,Y`.
    void touch(const std::string& verb, platform::Point point);

    /// Writes all the lines to a file in the temporary folder, and gives its path and the last of them.
    std::string transcript(const std::string& name) const;

    /// The clips that are on show, from the back.
    std::vector<platform::Clip> shownClips();
    /// Those among them that would answer a press, unless something covers them.
    std::vector<platform::Clip> buttons();

    MemoryDisk disk;
    platform::Storage storage{"/saves", disk};
    play::Player player{storage};

private:
    std::vector<std::string> lines_;
};

} // namespace support
