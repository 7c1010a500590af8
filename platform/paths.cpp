// Finds the folders from the executable's place and the XDG variables.
#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* folderName = "tamsivorn";

fs::path executableFolder() {
    std::error_code ignored;
    // The link leads to the running binary whatever the working directory is. A failure gives an
    // empty path instead of throwing.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path installedFolder() {
    return executableFolder().parent_path() / "share" / folderName;
}

// A share folder beside the executable wins, so a build folder uses its own data even where an
// installed copy exists.
bool isInstalled() {
    std::error_code ignored;
    return !fs::exists(executableFolder() / "share", ignored) && fs::exists(installedFolder(), ignored);
}

fs::path pathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path userFolder(const char* variable, const char* insideHome) {
    const fs::path chosen = pathIn(variable);
    std::error_code ignored;
    // Only an absolute value of the variable counts. Otherwise a HOME of /home/ann with ".config"
    // gives /home/ann/.config/tamsivorn. If HOME is relative too, the path is resolved against the
    // working directory.
    return fs::absolute(chosen.is_absolute() ? chosen : pathIn("HOME") / insideHome, ignored) / folderName;
}

} // namespace

std::string dataFolder() {
    return isInstalled() ? installedFolder() : executableFolder() / "share";
}

std::string packagesFolder() {
    return (isInstalled() ? installedFolder() : executableFolder()) / "packages";
}

std::string userDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

std::string userSettingsFile() {
    return userFolder("XDG_CONFIG_HOME", ".config") / "settings.toml";
}

} // namespace platform
