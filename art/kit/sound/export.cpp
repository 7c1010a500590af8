// The register of exported sounds.
#include "art/kit/sound/export.h"

#include <stdexcept>

namespace kit::sound {
namespace {

// Keeps one map of sounds for each package, filled by Export objects as they are constructed. The
// map is local to the function, so it exists before its first use, whichever source file's globals
// start first.
Sources& sourcesOf(const std::string& package) {
    static std::map<std::string, Sources> packages;
    return packages[package];
}

} // namespace

Export::Export(const std::string& package, const Sources& sounds) {
    // Insertion never replaces an entry, so a repeated name is reported instead of hiding a sound.
    for (const auto& sound : sounds)
        if (!sourcesOf(package).insert(sound).second)
            throw std::logic_error(package + " exports the sound " + sound.first + " twice");
}

const Sources& exportsOf(const std::string& package) {
    // A package without exports gets an empty map.
    return sourcesOf(package);
}

} // namespace kit::sound
