// Checking, keeping and deleting downloaded levels.
#include "shell/levels/level_cache.h"

namespace shell {

// The list is requested on one frame and used on a later one. If it has not arrived by then,
// newestVersion() gives 0, and a recorded version of 0 or more is not below that, so nothing is
// deleted on that visit.
LevelCache::LevelCache(Core& core) : core_(core) {
    core.timeline.onEnter(Frame::Declaration, [this] { levelVersionCheckFun(); });
    core.timeline.onEnter(Frame::Title, [this] { deleteOutdated(); });
}

void LevelCache::levelVersionCheckFun() {
    listRequest_ = core_.host.http.get(core_.srcUrl + "LevelVersionCheck.xml", [this](const auto& body) {
        // Text that cannot be parsed leaves an empty element, the same state as before the list
        // arrived.
        levelVersionCheck_ = platform::parseXml(body.valueOr("")).valueOr({});
    });
}

int LevelCache::newestVersion(int level) const {
    return platform::SaveValue(levelVersionCheck_.child("L" + std::to_string(level)).text).toInt();
}

void LevelCache::deleteOutdated() {
    for (int level = 1; level <= totalLevels; ++level)
        if (core_.record.packageVersion(level)() < newestVersion(level))
            DeleteFile(level);
}

void LevelCache::store(int level, const std::string& download) {
    // The opener is called only for its exceptions, so a refused package never reaches the storage
    // folder. The version is raised last, because a failed write must not make the old file count
    // as current.
    signedPackage(core_.host, levelPackageName(level), download)();
    orRefuse(core_.host.storage.replace(fileName(level), download));
    if (NumberKey& version = core_.record.packageVersion(level); version() < newestVersion(level))
        version.put(newestVersion(level));
}

PackageOpener LevelCache::open(int level) const {
    return signedPackage(core_.host, levelPackageName(level),
                         core_.host.storage.read(fileName(level), largestLevel));
}

void LevelCache::DeleteFile(int level) {
    if (holds(level))
        core_.host.storage.remove(fileName(level));
}

} // namespace shell
