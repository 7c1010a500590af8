// Finds the shipped packages.
#include "platform/host.h"

namespace platform {

Result<std::string> Host::readPackage(std::string_view name) const {
    const std::string file = std::string(name) + ".zip";
    std::string searched;
    for (const Storage& folder : packageFolders) {
        if (folder.exists(file))
            return folder.read(file);
        searched += (searched.empty() ? " from " : " and ") + folder.folder();
    }
    return Failure{file + " is missing" + searched};
}

} // namespace platform
