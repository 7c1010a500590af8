// Transfers and the reachability monitor, against a real server on loopback.
#include "platform/net/http.h"

#include "platform/display/stage.h"
#include "platform/net/reachability.h"
#include "platform/net/url.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_data.h"
#include "tests/support/test_server.h"

namespace platform {
namespace {

using namespace support;

// Runs real transfers against a local server and turns each one into a plain result. fetch()
// starts a request, polls until nothing is under way and returns the answer, having checked that
// it came exactly once and not from within get(). Tests that cancel or chain requests use http
// directly and call finishTransfers() themselves, since answers arrive only while it polls.
struct HttpTest : testing::Test {
    void finishTransfers() {
        while (http.busy())
            http.poll(50);
    }

    Result<std::string> fetch(const std::string& url, HttpOptions options = {}) {
        std::vector<Result<std::string>> answers;
        // The handle must be kept until the transfer is over, because dropping it cancels the
        // request.
        const HttpRequest request = http.get(
            url, [&](auto answer) { answers.push_back(answer); }, options);
        EXPECT_TRUE(answers.empty() && request.pending()) << url;
        finishTransfers();
        EXPECT_EQ(answers.size(), 1u) << url;
        return answers.at(0);
    }

    // 400,000 bytes with zeros and values above 127 among them, so that any handling as text would
    // show.
    const std::string large = repeated(hexBytes("00 01 fe ff"), 100'000);
    TestServer server;
    Http http;
};

TEST_F(HttpTest, DownloadsThroughARedirectionWithProgress) {
    server.serve("old", {.redirectTo = "/level"});
    server.serve("level", {large});
    std::size_t reached = 0;
    const auto progress = [&](std::size_t loaded, std::size_t total) {
        // The exchange returns the previous amount while storing the new one, so every report must
        // exceed the one before it.
        EXPECT_GT(loaded, std::exchange(reached, loaded));
        EXPECT_EQ(total, large.size());
    };
    // A limit of exactly the body's size is still enough; one byte less is refused in
    // EveryFailureIsAnAnswer.
    EXPECT_EQ(*fetch(server.url("old?123"), {.maxBytes = large.size(), .progress = progress}), large);
    EXPECT_EQ(reached, large.size());
}

TEST_F(HttpTest, ReadsFilesButNotOnAServersWord) {
    const TemporaryFolder folder;
    folder.storage().replace("list.xml", "<a/>");
    const std::string url = fileUrl(folder.path()) + "/list.xml";
    EXPECT_EQ(*fetch(url + "?123"), "<a/>");
    EXPECT_FALSE(fetch(url + ".absent"));
    // The same file was read above by its own address, so what fails here is the step from a web
    // address to a file.
    server.serve("trap", {.redirectTo = url});
    EXPECT_FALSE(fetch(server.url("trap")));
}

TEST_F(HttpTest, EveryFailureIsAnAnswer) {
    server.serve("large", {large});
    server.serve("cut", {.body = "half of this", .delivery = Delivery::Cut});
    server.serve("stalled", {.body = "ab", .delivery = Delivery::Stalled});
    server.serve("circle", {.redirectTo = "/circle"});
    EXPECT_TRUE(says(fetch(server.url("absent")).error(), "status 404"));
    EXPECT_TRUE(says(fetch(server.url("large"), {.maxBytes = large.size() - 1}).error(), "larger than"));
    EXPECT_TRUE(says(fetch(server.url("stalled"), {.timeoutSeconds = 1}).error(), "Timeout"));
    // A body cut short must not pass for an answer, redirections in a circle must come to an end,
    // and a file without end must not be read for ever.
    for (const std::string& url :
         std::vector<std::string>{server.url("cut"), server.url("circle"), TestServer().url(),
                                  "ftp://127.0.0.1/", "file:///dev/zero", ""})
        EXPECT_FALSE(fetch(url)) << url;
}

TEST_F(HttpTest, ADroppedRequestIsNeverHeardOfAgain) {
    server.serve("level", {large});
    const auto unwanted = [](auto) { ADD_FAILURE() << "a dropped request was answered"; };
    HttpRequest replaced = http.get(server.url("level"), unwanted);
    // Assigning an empty request drops the old one, which ends the transfer at once.
    replaced = {};
    EXPECT_FALSE(http.busy());

    HttpRequest own;
    // The request is cancelled from inside its own progress report, which arrives only during
    // polling, when own already holds the handle.
    own = http.get(server.url("level"), unwanted, {.progress = [&](auto, auto) { own.cancel(); }});
    finishTransfers();
}

TEST_F(HttpTest, AnAnswerMayCancelOthersAndStartTheNextRequest) {
    std::string heard;
    HttpRequest first, second;
    first = http.get("file:///dev/null", [&](auto) {
        // The second request is under way and must fall silent. The handler then replaces its own
        // handle and still has to run to its end, since "first" is logged after that.
        second.cancel();
        first = http.get("file:///dev/null", [&](auto) { heard += "third"; });
        heard += "first ";
    });
    second = http.get("file:///dev/null", [&](auto) { heard += "second "; });
    finishTransfers();
    EXPECT_EQ(heard, "first third");
}

struct Reachability : HttpTest {
    void start(ReachabilityMonitor& monitor) {
        monitor.start([this](bool reachable) { reports += reachable ? "up " : "down "; });
    }
    void passInterval() {
        // Advancing the clock sets off the probe, and polling then brings its answer, so the order
        // matters.
        stage.advance(ReachabilityMonitor::probeIntervalMs);
        finishTransfers();
    }

    Stage stage;
    std::string reports;
};

TEST_F(Reachability, ReportsFirstAndThenOnlyChanges) {
    ReachabilityMonitor monitor(stage, http, server.url("site"));
    start(monitor);
    // The repeated 503 and the repeated 200 report nothing, which leaves three reports for five
    // probes. The interval after stop() adds no sixth request.
    for (const int status : {503, 503, 200, 200, 503}) {
        server.serve("site", {.status = status});
        passInterval();
    }
    monitor.stop();
    passInterval();
    EXPECT_EQ(reports, "down up down ");
    EXPECT_EQ(server.requestsFor("site"), 5);
}

TEST_F(Reachability, WithoutAnAddressEveryStartIsAnsweredLater) {
    ReachabilityMonitor monitor(stage, http, "");
    // With no address there is nothing to probe, and the site counts as reachable. The report
    // still waits for the clock, and a second start gets one of its own although nothing has
    // changed.
    start(monitor);
    EXPECT_EQ(reports, "");
    passInterval();
    start(monitor);
    passInterval();
    EXPECT_EQ(reports, "up up ");
}

} // namespace
} // namespace platform
