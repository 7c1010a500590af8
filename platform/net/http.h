// Fetches http:, https: and file: addresses without ever holding up a frame.
#pragma once

#include "platform/result.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

struct Transfer;
struct TransferPool;

struct HttpOptions {
    std::size_t maxBytes = 1 << 20;
    /// Real seconds that connecting may take, and that the server may then stay silent.
    int timeoutSeconds = 20;
    /// Asks for the headers alone; the body arrives empty.
    bool headOnly = false;
    /// The total is 0 while it is not known.
    std::function<void(std::size_t loaded, std::size_t total)> progress{};
};

/// Dropping or replacing it cancels the request, also from inside the request's own callbacks.
class [[nodiscard]] HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
    HttpRequest(HttpRequest&&) = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    ~HttpRequest() { cancel(); }

    void cancel();
    /// Its answer is still to come.
    bool pending() const;

private:
    std::shared_ptr<Transfer> transfer_;
};

class Http {
public:
    /// The whole body, or why not: no connection, an error status, a cut, a time-out, too many bytes.
    using Answer = std::function<void(Result<std::string> body)>;

    Http();
    ~Http();

    /// Callbacks run only inside `poll`, and the answer comes exactly once unless the request is dropped.
    HttpRequest get(const std::string& url, Answer answer, HttpOptions options = {});

    /// Moves the transfers on, waiting at most this long for one of them to stir.
    void poll(int maxWaitMs = 0);
    bool busy() const;

private:
    std::shared_ptr<TransferPool> pool_;
    std::vector<std::weak_ptr<Transfer>> transfers_;
};

} // namespace platform
