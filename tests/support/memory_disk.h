// A file system in memory that fails on demand and forgets, in a power cut, whatever was not synced.
#pragma once

#include "platform/storage/file_system.h"

#include <functional>
#include <limits>
#include <map>

namespace support {

class MemoryDisk final : public platform::FileSystem {
public:
    template <class Value = std::monostate> using Result = platform::Result<Value>;

    /// Counting from 0 and from now, that many changing operations fail from the one given; by default all.
    void failFrom(int operation, int count = std::numeric_limits<int>::max());
    /// How many have failed since.
    int failures() const { return failures_; }
    /// The worst case: names stay, but unsynced bytes are lost. Afterwards the disk works again.
    void cutPower();
    /// The disk as a power cut would leave it now, while this one goes on.
    MemoryDisk afterPowerCut() const;

    /// No more bytes fit, but files can still be made, renamed and removed.
    bool full = false;
    /// Called before each changing operation.
    std::function<void()> beforeOperation;

    bool exists(const std::string& path) override;
    Result<std::size_t> size(const std::string& path) override;
    Result<std::string> read(const std::string& path, std::size_t maxBytes) override;
    Result<std::vector<std::string>> list(const std::string& folder) override;
    Result<> makeFolder(const std::string& path) override;
    Result<> write(const std::string& path, std::string_view bytes) override;
    Result<> append(const std::string& path, std::string_view bytes) override;
    Result<> sync(const std::string& path) override;
    Result<> rename(const std::string& from, const std::string& to) override;
    Result<> remove(const std::string& path) override;

private:
    struct File {
        std::string bytes, synced;
    };

    Result<> nextOperation();

    std::map<std::string, File> files_;
    int untilFailure_ = 0, failuresWanted_ = 0, failures_ = 0;
};

} // namespace support
