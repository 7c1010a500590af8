// Finds the shipped packages.
#include "platform/host.h"

namespace platform {

const Storage& Host::folderOfPackage(const std::string& name) const {
    for (const Storage& folder : packageFolders)
        if (folder.exists(name + ".zip"))
            return folder;
    return packageFolders.back();
}

} // namespace platform
