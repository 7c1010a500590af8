// One of the player's save files: a single object, replaced whole.
#pragma once

#include "platform/storage/save_value.h"
#include "platform/storage/storage.h"

#include <optional>

namespace shell {

class SaveFile {
public:
    SaveFile(platform::Storage& storage, std::string name) : storage_(storage), name_(std::move(name)) {}

    /// Nothing when the file is missing, empty or unreadable.
    std::optional<platform::SaveValue> read();
    /// The last read found a file of no bytes: one that the game made empty, or a write that a power cut
    /// tore.
    bool blank() const { return blank_; }
    /// What was read will not do either: it is kept aside, as an unreadable file is.
    void setAside() { unreadable_ = true; }
    /// What the last read found could not be used, and has not yet been written over.
    bool damaged() const { return unreadable_; }
    /// A failure is dropped and leaves the old file; the next write tries again.
    void write(const platform::SaveValue& object);
    /// The last write failed, or there has been none.
    bool behind() const { return written_.empty(); }
    void createIfMissing();

private:
    platform::Storage& storage_;
    std::string name_;
    /// Every write waits for the disk, so the same bytes are not written twice.
    std::string written_;
    /// What we could not read may still be rescued, so it is never written over.
    bool unreadable_ = false;
    bool blank_ = false;
};

} // namespace shell
