// Playing the shell's sounds.
#include "shell/sounds.h"

namespace shell {

// Plays library sounds by name under two saved switches. Effects pass through Playsound, which
// keeps the last channel so that it can be stopped alone, while gamesound1 silences everything
// before it loops the music.
platform::Channel Sounds::play(std::string_view name, platform::PlayOptions options) {
    return library_.hasSound(name) ? audio_.play(library_.sound(name), options) : platform::Channel();
}

void Sounds::Playsound(std::string_view effect) {
    if (record_.effctsound())
        lastEffect_ = play(effect, {});
}

void Sounds::gamesound1() {
    stopAll();
    if (record_.bgsoundon())
        play("bgSnd", {.loops = platform::PlayOptions::forever});
}

// Changes only the record; a sound already playing goes on until something stops it.
void Sounds::flip(FlagKey& soundSwitch) {
    soundSwitch.put(!soundSwitch());
    record_.MainStorage();
}

void Sounds::storeSwitches() {
    record_.bgsoundon.put();
    record_.effctsound.put();
    record_.MainStorage();
}

} // namespace shell
