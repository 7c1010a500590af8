// The sounds that packages offer by name.
#pragma once

#include "art/kit/sound/mastering.h"
#include "art/kit/sound/score.h"

#include <map>
#include <variant>

namespace kit::sound {

struct Effect {
    Wave (*make)();
    Kind kind;
    Room room;
};

struct Music {
    Score (*write)();
};

/// Speaks the English of one of the package's strings, so that voice and subtitle cannot drift apart.
struct VoiceLine {
    std::string stringId;
};

using Source = std::variant<Effect, Music, VoiceLine>;
using Sources = std::map<std::string, Source>;

/// At namespace scope, puts sounds into a package. `bake listen` writes one out by its name.
struct Export {
    Export(const std::string& package, const Sources& sounds);
};

const Sources& exportsOf(const std::string& package);

} // namespace kit::sound
