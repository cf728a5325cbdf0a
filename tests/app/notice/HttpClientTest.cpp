// The runtime's HTTP loading against a real local web server: replies on a later loop
// turn, failures with their reason, the size cap and the time-out on the loop's clock.
#include <gtest/gtest.h>

#include <chrono>

#include "TestWebServer.h"
#include "runtime/http/HttpClient.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"

using notetest::TestWebServer;

namespace {

// A clock, loop and client of its own for each test or case. The order of the members matters: the
// loop is built on the clock and the client on the loop, and they are destroyed in reverse.
struct Fixture {
    rt::ManualClock clock;
    rt::Loop loop{clock};
    // A time-out of 5000 ms and a cap of 1000 bytes, the limits around which the cases below are
    // placed.
    rt::HttpClient http{loop, rt::HttpClient::Options{5000, 1000}};
    // Turns the loop with the game clock still until `done` or a real-time deadline.
    bool until(const std::function<bool()>& done) {
        // Sockets work in real time while the ManualClock stands still. The deadline is therefore
        // taken from steady_clock, and waiting here cannot set off the client's own time-out.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) loop.turn();
        return done();
    }
};

}  // namespace

TEST(HttpClient, RepliesComeOnALaterTurnWithTheirOutcome) {
    TestWebServer web({{"ok", {200, "picture bytes"}}, {"big", {200, std::string(1001, 'x')}},
                       {"edge", {200, std::string(1000, 'y')}}, {"gone", {404, "no"}}});
    const std::string base = "http://127.0.0.1:" + std::to_string(web.port()) + "/";
    struct Case {
        std::string url;
        bool ok;
        long status;
        std::string body, error;
    };
    const std::vector<Case> cases = {
        {base + "ok/a", true, 200, "picture bytes", ""},
        {base + "edge/a", true, 200, std::string(1000, 'y'), ""},  // exactly the cap
        {base + "big/a", false, 200, "", "more than 1000 bytes"},
        {base + "gone/a", false, 404, "", "status 404"},
        {"http://127.0.0.1:" + std::to_string(notetest::refusedPort()) + "/x", false, 0, "", ""},
        {"file:///etc/hostname", false, 0, "", "not an http or https address"},
    };
    for (const auto& c : cases) {
        Fixture f;
        std::optional<rt::HttpClient::Reply> got;
        auto conn = f.http.get(c.url, [&](const rt::HttpClient::Reply& r) { got = r; });
        // Even a failure that is known at once, such as the file: address, must wait for a later
        // turn: inside the call the caller does not hold `conn` yet.
        EXPECT_FALSE(got) << c.url << ": handed over inside the call";
        ASSERT_TRUE(f.until([&] { return got.has_value(); })) << c.url;
        EXPECT_EQ(got->ok, c.ok) << c.url << " " << got->error;
        EXPECT_EQ(got->status, c.status) << c.url;
        if (c.ok) {
            ASSERT_TRUE(got->body) << c.url;
            EXPECT_EQ(std::string(got->body->begin(), got->body->end()), c.body) << c.url;
        } else {
            EXPECT_FALSE(got->body) << c.url;
            EXPECT_FALSE(got->error.empty()) << c.url;
            // An empty expected text leaves the wording open: for the refused port it is enough
            // that some reason is given.
            if (!c.error.empty()) {
                EXPECT_EQ(got->error, c.error) << c.url;
            }
        }
        EXPECT_EQ(f.http.active(), 0u);
    }
}

TEST(HttpClient, AServerThatNeverAnswersTimesOutOnTheLoopClock) {
    notetest::SilentPort silent;
    Fixture f;
    std::optional<rt::HttpClient::Reply> got;
    auto conn = f.http.get("http://127.0.0.1:" + std::to_string(silent.port()) + "/gg.png",
                           [&](const rt::HttpClient::Reply& r) { got = r; });
    for (int i = 0; i < 200; ++i) f.loop.turn();
    EXPECT_FALSE(got) << "no answer, no time passed";
    // 4990 stays under the limit of 5000 and 20 more make 5010, so the time-out has to fall
    // between the two steps.
    f.loop.advance(4990);
    EXPECT_FALSE(got);
    f.loop.advance(20);
    ASSERT_TRUE(f.until([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->error, "timed out: no byte for 5000 ms");
}

TEST(HttpClient, ADisconnectedTransferCallsNothing) {
    TestWebServer web({{"ok", {200, "bytes"}}});
    Fixture f;
    bool called = false;
    auto conn = f.http.get("http://127.0.0.1:" + std::to_string(web.port()) + "/ok/a",
                           [&](const rt::HttpClient::Reply&) { called = true; });
    conn.disconnect();
    // The transfer must be gone at once, before the loop turns again. The 500 turns after it give
    // a late answer the chance to call back.
    EXPECT_EQ(f.http.active(), 0u);
    for (int i = 0; i < 500; ++i) f.loop.turn();
    EXPECT_FALSE(called);
}
