// The real program in its real window. A twin without a window plays each step first, and so tells where to
// click, and what the window will show once the click has been answered.
#pragma once

#include "tests/support/memory_disk.h"
#include "tests/window/desktop.h"
#include "tools/play/player.h"

namespace window_test {

/// The path of the program.
std::string tamsivorn();

class RealGame {
public:
    /// Returns at the title. The assignments are those of --set.
    RealGame(const Desktop& desktop, const platform::Storage& saves,
             const std::vector<std::string>& assignments = {});

    /// Both return when the window shows what the twin does once the fact holds.
    void click(const std::string& clip, const std::string& fact);
    void escape(const std::string& fact);

    Process& process() { return process_; }
    /// Whether anything but silence has reached the sound device.
    bool wasHeard() const;

private:
    /// Does the deed again while the window stays as it was: the game ignores input at times.
    void follow(const std::string& command, const std::string& fact, const std::function<void()>& deed);

    const Desktop& desktop_;
    support::TemporaryFolder home_;
    support::MemoryDisk twinsDisk_;
    play::Player twin_;
    platform::Canvas expected_;
    Process process_;
};

} // namespace window_test
