// The few primitive file operations that storage is built from, so that a test can make each of them fail.
#pragma once

#include "platform/result.h"

#include <string_view>
#include <vector>

namespace platform {

/// Far above any save or setting. A larger file is damage, or something that is no file at all.
constexpr std::size_t largestFile = std::size_t{64} << 20;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const std::string& path) = 0;
    virtual Result<std::size_t> size(const std::string& path) = 0;
    /// Only a regular file, as a link may name one, and none larger than `maxBytes`: a pipe or a device is
    /// refused at once, and never waited on.
    virtual Result<std::string> read(const std::string& path, std::size_t maxBytes) = 0;
    /// The names of the plain files in a folder, in any order.
    virtual Result<std::vector<std::string>> list(const std::string& folder) = 0;

    /// Makes the missing parents too.
    virtual Result<> makeFolder(const std::string& path) = 0;
    /// Creates or empties the file first.
    virtual Result<> write(const std::string& path, std::string_view bytes) = 0;
    virtual Result<> append(const std::string& path, std::string_view bytes) = 0;
    /// Returns once a file's bytes, or a folder's names, would survive a power cut.
    virtual Result<> sync(const std::string& path) = 0;
    /// Replaces `to` in one step.
    virtual Result<> rename(const std::string& from, const std::string& to) = 0;
    /// Succeeds when there is no such file.
    virtual Result<> remove(const std::string& path) = 0;
};

FileSystem& realFileSystem();

} // namespace platform
