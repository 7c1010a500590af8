// The system's libraries complain at length of every sound card and display that they try and do not find.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

/// Nothing reaches the standard error stream while one exists.
class HushedErrors {
public:
    HushedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    HushedErrors(const HushedErrors&) = delete;
    ~HushedErrors() {
        dup2(stream_, STDERR_FILENO);
        close(stream_);
    }

private:
    int stream_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace platform
