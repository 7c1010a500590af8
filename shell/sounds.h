// The shell's effects and its menu music, under the player's two switches.
#pragma once

#include "platform/audio/audio.h"
#include "platform/package/package.h"
#include "shell/saves/state_record.h"

namespace shell {

class Sounds {
public:
    Sounds(platform::Audio& audio, const platform::Domain& library, StateRecord& record)
        : audio_(audio), library_(library), record_(record) {}

    /// A name that no package defines plays nothing.
    void Playsound(std::string_view effect);
    void ClickSound() { Playsound("arrowsnd"); }
    void panelSoundFun() { Playsound("panelpop"); }
    /// Stops the effect that was started last.
    void soundStop() const { lastEffect_.stop(); }
    /// The level's sounds too.
    void stopAll() { audio_.stopAll(); }
    /// Stops every sound, then starts the menu music if music is on.
    void gamesound1();

    /// These two flip their switch and write the record.
    void bgsoundvarcheck() { flip(record_.bgsoundon); }
    void effectsoundvarcheck() { flip(record_.effctsound); }
    /// Puts both switches and writes the record.
    void storeSwitches();

private:
    platform::Channel play(std::string_view name, platform::PlayOptions options);
    void flip(FlagKey& soundSwitch);

    platform::Audio& audio_;
    const platform::Domain& library_;
    StateRecord& record_;
    platform::Channel lastEffect_;
};

} // namespace shell
