// Reading and replacing a save file.
#include "shell/saves/save_file.h"

#include "platform/storage/amf3.h"

namespace shell {

std::optional<platform::SaveValue> SaveFile::read() {
    blank_ = false;
    if (!storage_.exists(name_))
        return {};
    if (const auto bytes = storage_.read(name_)) {
        blank_ = bytes->empty();
        if (blank_)
            return {};
        if (const auto value = platform::decodeAmf3(*bytes); value && value->isObject())
            return *value;
    }
    unreadable_ = true;
    return {};
}

void SaveFile::write(const platform::SaveValue& object) {
    const auto bytes = platform::encodeAmf3(object);
    if (!bytes || (*bytes == written_ && storage_.exists(name_)))
        return;
    if (unreadable_ && !storage_.renameAside(name_) && storage_.exists(name_))
        return;
    unreadable_ = false;
    written_ = storage_.replace(name_, *bytes) ? *bytes : "";
}

void SaveFile::createIfMissing() {
    // An empty file cannot be half written, so there is no need to wait for the disk.
    if (!storage_.exists(name_))
        storage_.append(name_, "");
}

} // namespace shell
