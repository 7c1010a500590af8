// An empty folder that is removed with all it holds when the test ends.
#pragma once

#include "platform/storage/storage.h"

namespace support {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }
    platform::Storage storage() const { return platform::Storage(path_); }

private:
    std::string path_;
};

} // namespace support
