// Named files in one folder, replaced atomically.
#include "platform/storage/storage.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace platform {
namespace {

/// Begins the name of a temporary file; the number of the process that writes it follows.
constexpr std::string_view unfinished = ".unfinished-";

/// We write one file at a time, so one with our own number is an earlier process's.
bool isAbandoned(const std::string& name) {
    if (!name.starts_with(unfinished))
        return false;
    const pid_t writer = std::atoi(name.c_str() + unfinished.size());
    return writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH);
}

bool isSeparator(char letter) {
    return letter == '/' || letter == '\\' || letter == '\0';
}

/// Leading dots are kept for temporary files, which also rules out "." and "..".
bool isPlain(std::string_view name) {
    return !name.empty() && name.front() != '.' && std::ranges::none_of(name, isSeparator);
}

Failure badName(std::string_view name) {
    return {'"' + std::string(name) + "\" is not a plain file name"};
}

} // namespace

Storage::Storage(std::string folder, FileSystem& files) : folder_(std::move(folder)), files_(&files) {}

Storage Storage::subfolder(std::string_view name) const {
    std::string plain(name);
    std::ranges::replace_if(plain, isSeparator, '_');
    if (!isPlain(plain))
        plain.replace(0, 1, 1, '_');
    return Storage(pathOf(plain), *files_);
}

bool Storage::exists(std::string_view name) const {
    return isPlain(name) && files_->exists(pathOf(name));
}

Result<std::size_t> Storage::size(std::string_view name) const {
    return isPlain(name) ? files_->size(pathOf(name)) : badName(name);
}

Result<std::string> Storage::read(std::string_view name, std::size_t maxBytes) const {
    return isPlain(name) ? files_->read(pathOf(name), maxBytes) : badName(name);
}

Result<std::vector<std::string>> Storage::list() const {
    if (!files_->exists(folder_))
        return std::vector<std::string>();
    auto names = files_->list(folder_);
    if (names) {
        std::erase_if(*names, [](const std::string& name) { return !isPlain(name); });
        std::ranges::sort(*names);
    }
    return names;
}

Result<> Storage::replace(std::string_view name, std::string_view bytes) {
    if (!isPlain(name))
        return badName(name);
    removeAbandoned();
    // Two running games may share a folder, and must not write into each other's temporary file.
    const std::string temporary =
        pathOf(std::string(unfinished) + std::to_string(::getpid()) + "-" + std::string(name));
    Result<> result = files_->makeFolder(folder_);
    if (result)
        result = files_->write(temporary, bytes);
    if (result)
        result = files_->sync(temporary);
    if (result)
        result = files_->rename(temporary, pathOf(name));
    // Once renamed the file is replaced, even on a system that cannot sync a folder.
    if (result)
        files_->sync(folder_);
    else
        files_->remove(temporary);
    return result;
}

Result<> Storage::append(std::string_view name, std::string_view bytes) {
    if (!isPlain(name))
        return badName(name);
    const Result<> made = files_->makeFolder(folder_);
    return made ? files_->append(pathOf(name), bytes) : made;
}

Result<> Storage::rename(std::string_view from, std::string_view to) {
    if (!isPlain(from) || !isPlain(to))
        return badName(isPlain(from) ? to : from);
    return files_->rename(pathOf(from), pathOf(to));
}

Result<> Storage::renameAside(std::string_view name) {
    const std::string stem = std::string(name) + ".damaged";
    std::string aside = stem;
    for (int number = 2; exists(aside); ++number)
        aside = stem + std::to_string(number);
    return rename(name, aside);
}

Result<> Storage::remove(std::string_view name) {
    return isPlain(name) ? files_->remove(pathOf(name)) : badName(name);
}

void Storage::removeAbandoned() {
    for (const std::string& name : files_->list(folder_).valueOr({}))
        if (isAbandoned(name))
            files_->remove(pathOf(name));
}

std::string Storage::pathOf(std::string_view name) const {
    return folder_ + '/' + std::string(name);
}

} // namespace platform
