// The downloaded levels that are kept in the storage folder, and the list that says which are out of date.
#pragma once

#include "platform/net/xml.h"
#include "shell/core.h"

namespace shell {

/// A package holds code, so none gets in or out without the right signature, name and engine version.
class LevelCache {
public:
    explicit LevelCache(Core& core);

    /// The same on the server and in the cache.
    static std::string fileName(int level) { return levelPackageName(level) + ".zip"; }

    bool holds(int level) const { return core_.host.storage.exists(fileName(level)); }
    /// Throws a PackageError when the package is refused or the disk fails.
    void store(int level, const std::string& download);
    PackageOpener open(int level) const;
    void DeleteFile(int level);

private:
    void levelVersionCheckFun();
    void deleteOutdated();
    /// 0 until the list has arrived.
    int newestVersion(int level) const;

    Core& core_;
    platform::HttpRequest listRequest_;
    platform::XmlElement levelVersionCheck_;
};

} // namespace shell
