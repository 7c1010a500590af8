// Starting, signalling and reaping a program.
#include "tests/window/process.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace window_test {

using namespace std::chrono_literals;

namespace {

// Starts a program in a child process and follows it by polling every 50 ms. The constructor
// forks, and running() collects the exit status without blocking and keeps it. The other methods
// rely on running(), so a child that has been reaped is neither signalled nor waited for again.
bool comesTrue(const std::function<bool()>& holds, std::chrono::seconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    for (; !holds(); std::this_thread::sleep_for(50ms))
        if (std::chrono::steady_clock::now() > end)
            return false;
    return true;
}

} // namespace

void waitFor(const std::string& what, const std::function<bool()>& holds) {
    if (!comesTrue(holds, 180s))
        throw std::runtime_error("waited in vain for " + what);
}

Process::Process(std::vector<std::string> command, const std::string& outputFile) {
    // With env, leading words such as DISPLAY=:99 become variables of the program.
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    id_ = fork();
    if (id_ < 0)
        throw std::runtime_error("cannot start a process");
    if (id_ > 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // dup2 returns its new descriptor, so both outputs share one file and one position.
    if (!outputFile.empty())
        dup2(dup2(creat(outputFile.c_str(), 0600), STDOUT_FILENO), STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(EXIT_FAILURE);
}

Process::~Process() {
    // SIGKILL follows only if ten seconds of SIGTERM did not help.
    for (const int number : {SIGTERM, SIGKILL}) {
        signal(number);
        comesTrue([this] { return !running(); }, 10s);
    }
}

void Process::signal(int number) {
    if (running())
        kill(id_, number);
}

bool Process::running() {
    // Death by a signal gives 128 plus its number, so SIGKILL (9) gives 137.
    if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !exitCode_;
}

int Process::exitCode() {
    waitFor("a program to end", [this] { return !running(); });
    return *exitCode_;
}

} // namespace window_test
