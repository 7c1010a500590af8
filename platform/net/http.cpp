// Transfers through libcurl's multi interface. No callback of the game ever runs inside libcurl.
#include "platform/net/http.h"

#include "platform/net/curl_library.h"

#include <algorithm>
#include <optional>

namespace platform {

/// Shared with the transfers, whose handles may outlive the `Http`.
struct TransferPool {
    // Creating the first pool is what loads libcurl, through `curl()`.
    std::unique_ptr<CURLM, decltype(CurlLibrary::multi_cleanup)> multi{curl().multi_init(),
                                                                       curl().multi_cleanup};
};

// One request from start to answer. The constructor registers it with the pool, `receive` gathers
// the body during `Http::poll`, `collectOutcomes` notes how it ended, and `reportAnswer` closes it
// and calls back. libcurl holds its address, so it must not be copied or moved.
struct Transfer {
    Transfer(std::shared_ptr<TransferPool> pool, const std::string& url, Http::Answer answer,
             HttpOptions options);
    ~Transfer() { close(); }

    bool open() const { return bool(easy); }
    void close();
    void reportProgress();
    void reportAnswer();
    Result<std::string> takeBody();
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);

    // Keeps the multi handle alive until this transfer has removed itself from it, even after the
    // `Http` is gone.
    std::shared_ptr<TransferPool> pool;
    std::unique_ptr<CURL, decltype(CurlLibrary::easy_cleanup)> easy{curl().easy_init(), curl().easy_cleanup};
    std::string url, body;
    Http::Answer answer;
    HttpOptions options;
    std::size_t reportedBytes = 0;
    // Empty while the transfer is under way.
    std::optional<CURLcode> outcome;
};

namespace {

constexpr long maxRedirections = 5;

void configure(CURL* easy, const HttpOptions& options) {
    curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server must not be able to point at a file of the player's.
    curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirections);
    curl().easy_setopt(easy, CURLOPT_NOBODY, long{options.headOnly});
    // Makes statuses from 400 up end as errors, so an error page is not taken for the body.
    curl().easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long{options.timeoutSeconds});
    // Less than one byte a second for `timeoutSeconds` ends the transfer. This limits silence and
    // not the whole duration, so a slow but steady download may go on.
    curl().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long{options.timeoutSeconds});
    curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Cancelling does not wait for a name look-up that hangs.
    curl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

// Only notes results. The callbacks wait until this loop is done, because they may close transfers
// and so change the multi handle while its messages are being read.
void collectOutcomes(CURLM* multi) {
    int queued = 0;
    while (const CURLMsg* message = curl().multi_info_read(multi, &queued)) {
        void* transfer = nullptr;
        // The pointer is the `this` that the constructor stored as private data.
        curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->outcome = message->data.result;
    }
}

bool isOpen(const std::weak_ptr<Transfer>& handle) {
    const auto transfer = handle.lock();
    return transfer && transfer->open();
}

} // namespace

Transfer::Transfer(std::shared_ptr<TransferPool> sharedPool, const std::string& address,
                   Http::Answer onAnswer, HttpOptions chosen)
    : pool(std::move(sharedPool)), url(address), answer(std::move(onAnswer)), options(std::move(chosen)) {
    configure(easy.get(), options);
    curl().easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl().easy_setopt(easy.get(), CURLOPT_PRIVATE, this);
    curl().easy_setopt(easy.get(), CURLOPT_WRITEDATA, this);
    curl().easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Transfer::receive);
    // A refusal is only noted as the outcome; no callback runs inside `get`.
    if (curl().multi_add_handle(pool->multi.get(), easy.get()) != CURLM_OK)
        outcome = CURLE_FAILED_INIT;
}

// May be called repeatedly. The easy handle must leave the multi handle before it is freed.
// Clearing the callbacks also releases what they captured, so whoever calls one must first take it
// into a local.
void Transfer::close() {
    if (open())
        curl().multi_remove_handle(pool->multi.get(), easy.get());
    easy.reset();
    answer = {};
    options.progress = {};
}

std::size_t Transfer::receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // The body never grows past `maxBytes`, so the subtraction cannot wrap. With a limit of 100
    // and 90 bytes held, 10 more are taken and 11 are refused; the refusal becomes
    // CURLE_WRITE_ERROR, which `takeBody` reports as too large.
    if (count > transfer.options.maxBytes - transfer.body.size())
        return CURL_WRITEFUNC_ERROR;
    transfer.body.append(bytes, count);
    return count;
}

void Transfer::reportProgress() {
    // Stores the new size and compares the old one with it, so progress is reported only when
    // bytes have arrived since the last report.
    if (!options.progress || std::exchange(reportedBytes, body.size()) == body.size())
        return;
    curl_off_t total = 0;
    curl().easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    const auto progress = options.progress; // It may cancel this transfer.
    // libcurl gives -1 for an unknown length, which is passed on as 0.
    progress(body.size(), std::max<curl_off_t>(total, 0));
}

void Transfer::reportAnswer() {
    if (!open() || !outcome)
        return;
    // Taken out before `close`, which would clear it. The callback comes last, when the transfer
    // is already closed: `pending` is false by then, and the callback may start a new request in
    // its place.
    const Http::Answer last = std::move(answer);
    Result<std::string> result = takeBody();
    close();
    last(std::move(result));
}

Result<std::string> Transfer::takeBody() {
    long status = 0; // Stays 0 for a file.
    curl().easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (outcome == CURLE_WRITE_ERROR)
        return Failure{url + ": larger than " + std::to_string(options.maxBytes) + " bytes"};
    // Tested before the general outcome, so a missing page reads "status 404" and not libcurl's
    // generic text. Running out of redirections also ends here, with the status of the last
    // redirection.
    if (status >= 300)
        return Failure{url + ": status " + std::to_string(status)};
    if (outcome != CURLE_OK)
        return Failure{url + ": " + curl().easy_strerror(*outcome)};
    return std::move(body);
}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    // The new transfer is in place before the old one, now held by this local, is cancelled by its
    // destructor.
    const HttpRequest replaced(std::exchange(transfer_, std::move(other.transfer_)));
    return *this;
}

void HttpRequest::cancel() {
    if (const auto transfer = std::move(transfer_))
        transfer->close();
}

bool HttpRequest::pending() const {
    return isOpen(transfer_);
}

Http::Http() = default;

Http::~Http() = default;

HttpRequest Http::get(const std::string& url, Answer answer, HttpOptions options) {
    // The library is loaded at the first request, not at the start.
    if (!pool_)
        pool_ = std::make_shared<TransferPool>();
    auto transfer = std::make_shared<Transfer>(pool_, url, std::move(answer), std::move(options));
    // Only a weak pointer is kept here. The returned `HttpRequest` is the owner, which is why
    // dropping it cancels the transfer.
    transfers_.push_back(transfer);
    return HttpRequest(std::move(transfer));
}

void Http::poll(int maxWaitMs) {
    // Forgets requests that were answered, cancelled or dropped. With none left it returns at
    // once, whatever `maxWaitMs` says.
    std::erase_if(transfers_, std::not_fn(isOpen));
    if (transfers_.empty())
        return;
    CURLM* multi = pool_->multi.get();
    int running = 0;
    curl().multi_poll(multi, nullptr, 0, maxWaitMs, nullptr);
    curl().multi_perform(multi, &running);
    collectOutcomes(multi);

    // A copy, because callbacks start and cancel requests.
    for (const auto& handle : std::vector(transfers_)) {
        // The lock keeps the transfer alive while its own callback drops the request. One that an
        // earlier callback cancelled is either gone or closed, and then both reports do nothing.
        if (const auto transfer = handle.lock()) {
            transfer->reportProgress();
            transfer->reportAnswer();
        }
    }
}

bool Http::busy() const {
    return std::ranges::any_of(transfers_, isOpen);
}

} // namespace platform
