// A program that a test starts, and that never outlives it.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace window_test {

/// Polls for as long as the slowest machine may need, and then throws.
void waitFor(const std::string& what, const std::function<bool()>& holds);

class Process {
public:
    /// The command goes to env(1), so it may begin with variables. Without a file, the output is the test's.
    explicit Process(std::vector<std::string> command, const std::string& outputFile = {});
    Process(const Process&) = delete;
    ~Process();

    int id() const { return id_; }
    void signal(int number);
    bool running();
    /// Waits for the end. Death by a signal counts as 128 and its number.
    int exitCode();

private:
    int id_;
    std::optional<int> exitCode_;
};

} // namespace window_test
