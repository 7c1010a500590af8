// The file operations of a POSIX system.
#include "platform/storage/file_system.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Implements FileSystem with POSIX calls where flags or partial transfers matter, and with
// std::filesystem elsewhere. Errors come back as a Failure that begins with the path. For the
// POSIX calls, the default argument picks up `errno` at the moment of the call, so failure() must
// directly follow the call that failed; it also runs before OpenFile's destructor can change
// `errno` by closing.
Failure failure(const std::string& path, std::error_code error = {errno, std::generic_category()}) {
    return {path + ": " + error.message()};
}

Failure tooLarge(const std::string& path, std::size_t maxBytes) {
    return {path + ": larger than " + std::to_string(maxBytes) + " bytes"};
}

Result<> outcome(const std::string& path, std::error_code error) {
    return error ? failure(path, error) : Result<>();
}

// Owns the descriptor and closes it on each way out of a scope. A copy would close the same number
// twice.
class OpenFile {
public:
    // The mode counts only when O_CREAT makes a file, and the process's umask narrows it.
    // O_CLOEXEC keeps the descriptor from programs started later.
    OpenFile(const std::string& path, int flags)
        : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (*this)
            ::close(descriptor);
    }
    explicit operator bool() const { return descriptor >= 0; }

    const int descriptor;
};

Result<> writeAll(const std::string& path, int flags, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | flags);
    if (!file)
        return failure(path);
    // One call may accept only part: if 4 of 10 bytes are taken, the next round offers the other
    // 6. With no bytes, the file is still created or emptied by the opening.
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(file.descriptor, bytes.data(), bytes.size()));
        if (written < 0)
            return failure(path);
        bytes.remove_prefix(written);
    }
    return {};
}

class RealFileSystem final : public FileSystem {
public:
    bool exists(const std::string& path) override { return ::access(path.c_str(), F_OK) == 0; }

    Result<std::size_t> size(const std::string& path) override {
        std::error_code error;
        const std::size_t bytes = fs::file_size(path, error);
        if (error)
            return failure(path, error);
        return bytes;
    }

    Result<std::string> read(const std::string& path, std::size_t maxBytes) override {
        // Opening a pipe without a writer would wait for one.
        const OpenFile file(path, O_RDONLY | O_NONBLOCK);
        // Asking the open descriptor, not the path, makes sure that the file examined is the one
        // that is read.
        struct stat status {};
        if (!file || ::fstat(file.descriptor, &status) != 0)
            return failure(path);
        if (!S_ISREG(status.st_mode))
            return Failure{path + ": not a regular file"};
        if (std::size_t(status.st_size) > maxBytes)
            return tooLarge(path, maxBytes);
        std::string bytes;
        // Comes after the size check, so the reservation stays within `maxBytes`.
        bytes.reserve(status.st_size);
        char block[1 << 16];
        // Zero means the end of the file; -1 counts as true and so reaches the check inside.
        while (const ssize_t count = TEMP_FAILURE_RETRY(::read(file.descriptor, block, sizeof block))) {
            if (count < 0)
                return failure(path);
            // It may have grown since.
            if (std::size_t(count) > maxBytes - bytes.size())
                return tooLarge(path, maxBytes);
            bytes.append(block, count);
        }
        return bytes;
    }

    Result<std::vector<std::string>> list(const std::string& folder) override {
        std::vector<std::string> names;
        // Opening the folder, stepping through it and asking for an entry's type can each throw.
        // The names gathered so far are then dropped.
        try {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder))
                if (entry.is_regular_file())
                    names.push_back(entry.path().filename());
        } catch (const fs::filesystem_error& error) {
            return failure(folder, error.code());
        }
        return names;
    }

    Result<> makeFolder(const std::string& path) override {
        std::error_code error;
        fs::create_directories(path, error);
        return outcome(path, error);
    }

    Result<> write(const std::string& path, std::string_view bytes) override {
        // The old content is gone once the file is open, even if the writing then fails.
        return writeAll(path, O_TRUNC, bytes);
    }

    Result<> append(const std::string& path, std::string_view bytes) override {
        return writeAll(path, O_APPEND, bytes);
    }

    Result<> sync(const std::string& path) override {
        // A folder cannot be opened for writing, and fsync() needs no write access.
        const OpenFile file(path, O_RDONLY);
        return file && ::fsync(file.descriptor) == 0 ? Result<>() : failure(path);
    }

    Result<> rename(const std::string& from, const std::string& to) override {
        std::error_code error;
        fs::rename(from, to, error);
        return outcome(from, error);
    }

    Result<> remove(const std::string& path) override {
        std::error_code error;
        // A missing file leaves `error` clear and only makes the unused result false.
        fs::remove(path, error);
        return outcome(path, error);
    }
};

} // namespace

FileSystem& realFileSystem() {
    // Built on the first call and shared from then on; it holds no state.
    static RealFileSystem files;
    return files;
}

} // namespace platform
