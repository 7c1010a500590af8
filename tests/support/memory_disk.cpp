// Files by their whole paths; a folder exists when a file lies in it.
#include "tests/support/memory_disk.h"

#include <algorithm>

namespace support {

using platform::Failure;
using platform::Result;

void MemoryDisk::failFrom(int operation, int count) {
    untilFailure_ = operation;
    failuresWanted_ = count;
    failures_ = 0;
}

void MemoryDisk::cutPower() {
    for (auto& [path, file] : files_)
        file.bytes = file.synced;
    failuresWanted_ = 0;
}

MemoryDisk MemoryDisk::afterPowerCut() const {
    MemoryDisk copy;
    copy.files_ = files_;
    copy.cutPower();
    return copy;
}

Result<> MemoryDisk::nextOperation() {
    if (beforeOperation)
        beforeOperation();
    if (untilFailure_-- > 0 || failures_ >= failuresWanted_)
        return {};
    ++failures_;
    return Failure{"the disk failed"};
}

bool MemoryDisk::exists(const std::string& path) {
    return std::ranges::any_of(files_,
                               [&](const auto& file) { return (file.first + '/').starts_with(path + '/'); });
}

Result<std::size_t> MemoryDisk::size(const std::string& path) {
    if (files_.contains(path))
        return files_[path].bytes.size();
    return Failure{"no such file"};
}

Result<std::string> MemoryDisk::read(const std::string& path, std::size_t maxBytes) {
    if (files_.contains(path) && files_[path].bytes.size() > maxBytes)
        return Failure{"too large"};
    if (files_.contains(path))
        return files_[path].bytes;
    return Failure{"no such file"};
}

Result<std::vector<std::string>> MemoryDisk::list(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& [path, file] : files_)
        if (path.starts_with(folder) && path.rfind('/') == folder.size())
            names.push_back(path.substr(folder.size() + 1));
    return names;
}

Result<> MemoryDisk::makeFolder(const std::string&) {
    return nextOperation();
}

Result<> MemoryDisk::write(const std::string& path, std::string_view bytes) {
    files_[path] = {};
    return append(path, bytes);
}

/// A write that fails gets half way.
Result<> MemoryDisk::append(const std::string& path, std::string_view bytes) {
    if (full && !bytes.empty())
        return Failure{"the disk is full"};
    const Result<> result = nextOperation();
    files_[path].bytes += result ? bytes : bytes.substr(0, bytes.size() / 2);
    return result;
}

Result<> MemoryDisk::sync(const std::string& path) {
    const Result<> result = nextOperation();
    if (result && files_.contains(path))
        files_[path].synced = files_[path].bytes;
    return result;
}

Result<> MemoryDisk::rename(const std::string& from, const std::string& to) {
    const Result<> result = files_.contains(from) ? nextOperation() : Failure{"no such file"};
    if (result)
        files_[to] = std::move(files_.extract(from).mapped());
    return result;
}

Result<> MemoryDisk::remove(const std::string& path) {
    const Result<> result = nextOperation();
    if (result)
        files_.erase(path);
    return result;
}

} // namespace support
