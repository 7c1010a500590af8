// Where the game's own files and the player's files are. All paths are absolute, without a closing slash.
#pragma once

#include <string>

namespace platform {

/// Holds defaults.toml and assets/: share/ beside the executable, or ../share/tamsivorn once installed.
std::string dataFolder();
/// Holds the shipped packages: packages/ beside the executable, or inside the data folder once installed.
std::string packagesFolder();

/// The default storage folder: tamsivorn/ in $XDG_DATA_HOME or ~/.local/share.
std::string userDataFolder();
/// tamsivorn/settings.toml in $XDG_CONFIG_HOME or ~/.config. It need not exist.
std::string userSettingsFile();

} // namespace platform
