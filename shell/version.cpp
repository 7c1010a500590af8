// Showing and comparing versions.
#include "shell/version.h"

#include "platform/host.h"
#include "platform/storage/save_value.h"

namespace shell {

// Supplies the version text for display and compares two versions as numbers. A text that is no
// number becomes -1, which makes the comparison false on either side.
std::string ver_bit() {
    return "v" + std::string(platform::applicationVersion);
}

bool isOlderVersion(std::string_view installed, std::string_view newest) {
    const double installedNumber = platform::SaveValue(installed).toReal(-1);
    return installedNumber >= 0 && installedNumber < platform::SaveValue(newest).toReal(-1);
}

} // namespace shell
