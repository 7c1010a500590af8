// A folder of the game's own files, which a crash or a power cut never leaves half written.
#pragma once

#include "platform/storage/file_system.h"

namespace platform {

/// Names are plain file names: one that is empty, starts with a dot or holds a slash fails.
/// The folder is made at the first write. Copies stand for the same folder.
class Storage {
public:
    /// The player's own is `userDataFolder()`.
    explicit Storage(std::string folder, FileSystem& files = realFileSystem());

    const std::string& folder() const { return folder_; }
    /// Slashes and leading dots in the name are replaced, so it always lies inside this folder.
    Storage subfolder(std::string_view name) const;

    bool exists(std::string_view name) const;
    Result<std::size_t> size(std::string_view name) const;
    /// Refuses what is not a regular file, or is larger than `maxBytes`.
    Result<std::string> read(std::string_view name, std::size_t maxBytes = largestFile) const;
    /// The files' names, sorted. A folder that was never written to is empty.
    Result<std::vector<std::string>> list() const;

    /// Whatever happens, the file holds either all its old bytes or all the new ones.
    Result<> replace(std::string_view name, std::string_view bytes);
    Result<> append(std::string_view name, std::string_view bytes);
    Result<> rename(std::string_view from, std::string_view to);
    /// Keeps an unreadable file as NAME.damaged, or NAME.damaged2 and so on, never over an earlier one.
    Result<> renameAside(std::string_view name);
    /// Succeeds when there is no such file.
    Result<> remove(std::string_view name);

private:
    /// Clears away the temporary files that killed games have left.
    void removeAbandoned();
    std::string pathOf(std::string_view name) const;

    std::string folder_;
    FileSystem* files_;
};

} // namespace platform
