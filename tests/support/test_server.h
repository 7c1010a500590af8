// A real HTTP server on loopback that can also misbehave.
#pragma once

#include <memory>
#include <string>

namespace support {

enum class Delivery {
    Whole,
    Cut,     ///< The connection closes after half of the body.
    Stalled, ///< Half of the body comes, and then nothing.
    Trickle, ///< Two bytes come at a time, ten times a second.
};

struct Reply {
    std::string body{};
    int status = 200;
    Delivery delivery = Delivery::Whole;
    std::string redirectTo{};
};

/// Names are paths without the leading slash. A name that is not served gives a 404.
class TestServer {
public:
    TestServer();
    ~TestServer();

    /// Without a name, the address of the server's folder with its closing slash.
    std::string url(const std::string& name = {}) const;
    /// Replaces what was served under that name before.
    void serve(const std::string& name, Reply reply);
    int requestsFor(const std::string& name) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace support
