// Serves the replies from a thread of its own.
#include "tests/support/test_server.h"

#include <httplib.h>

namespace support {

using namespace std::chrono_literals;

// Answers GET requests on loopback from httplib's threads, with replies that the test's thread
// puts in a map by path. Each request is counted and its reply copied under the mutex, and then
// sent whole, cut, stalled or slowly without holding it. The stopping flag ends the slow and
// stalled replies, so that the destructor can join the server's thread.
struct TestServer::State {
    Reply replyTo(const std::string& name) {
        const std::scoped_lock lock(mutex);
        ++requests[name];
        return replies.contains(name) ? replies[name] : Reply{.status = 404};
    }

    void answer(const Reply& reply, httplib::Response& response) {
        constexpr const char* type = "application/octet-stream";
        response.status = reply.status;
        // A redirect wins over the delivery and the body, and httplib puts its own redirect status
        // in place of the one set above.
        if (!reply.redirectTo.empty())
            return response.set_redirect(reply.redirectTo);
        if (reply.delivery == Delivery::Whole)
            return response.set_content(reply.body, type);
        if (reply.delivery == Delivery::Trickle)
            return response.set_content_provider(
                reply.body.size(), type, [=, this](std::size_t offset, auto, httplib::DataSink& sink) {
                    // A body of 100 bytes takes 50 calls, about five seconds. Giving false once
                    // the server stops breaks the reply off.
                    std::this_thread::sleep_for(100ms);
                    return !stopping && sink.write(reply.body.data() + offset, 2);
                });
        response.set_content_provider(reply.body.size(), type,
                                      [=, this](auto, auto, httplib::DataSink& sink) {
                                          // The header has announced the full size, so a client
                                          // that gets 5 of 10 bytes can tell that the body is
                                          // short.
                                          sink.write(reply.body.data(), reply.body.size() / 2);
                                          if (reply.delivery == Delivery::Stalled)
                                              stopping.wait(false);
                                          return false;
                                      });
    }

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requests;
    std::atomic<bool> stopping = false;
    httplib::Server server;
    int port = 0;
    // Declared last, so that it is destroyed and joined first, while the server and the maps it
    // uses still exist.
    std::jthread thread;
};

TestServer::TestServer() : state_(std::make_unique<State>()) {
    ::setenv("no_proxy", "127.0.0.1", true);
    State& state = *state_;
    state.server.set_keep_alive_max_count(1); // An idle connection would hold up the stop.
    state.server.Get("/(.*)", [&state](const httplib::Request& request, httplib::Response& response) {
        state.answer(state.replyTo(request.matches[1]), response);
    });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0)
        throw std::runtime_error("the test server cannot listen on loopback");
    state.thread = std::jthread([&state] { state.server.listen_after_bind(); });
    // Tests may ask for a page as soon as the constructor returns, and a stop only works on a
    // server that runs.
    while (!state.server.is_running())
        std::this_thread::sleep_for(1ms);
}

TestServer::~TestServer() {
    // This comes before the stop: a stalled reply waits for the flag, and the server's thread
    // cannot end while a reply is still being sent.
    state_->stopping = true;
    state_->stopping.notify_all();
    state_->server.stop();
}

std::string TestServer::url(const std::string& name) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + "/" + name;
}

void TestServer::serve(const std::string& name, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[name] = std::move(reply);
}

int TestServer::requestsFor(const std::string& name) const {
    const std::scoped_lock lock(state_->mutex);
    // A name that was never asked for is entered with 0, so this lookup writes to the map and
    // needs the lock as well.
    return state_->requests[name];
}

} // namespace support
