// Stored settings the client cannot use: start-up still reaches the login screen, says
// once what it left aside, and talks to the built-in account server instead.
#include <gtest/gtest.h>

#include <string>

#include "BuildPaths.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "runtime/storage/StoreValue.h"
#include "support/ClientHarness.h"

namespace {

struct BadSetting {
    const char* what;
    const char* key;
    // The type is part of the case: "29000" stored as text reads like a usable port, yet it is
    // expected to be left aside too.
    rt::StoreValue value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadSetting; failures then name the case instead of dumping bytes.
void PrintTo(const BadSetting& b, std::ostream* os) { *os << b.what; }

class BadStoredSetting : public ::testing::TestWithParam<BadSetting> {};

TEST_P(BadStoredSetting, StartUpReachesTheLoginScreenWithOneLineAndTheBuiltInAddress) {
    const BadSetting& bad = GetParam();
    testsupport::ClientHarness client(DEFAULT_APP_DIR);
    // The built-in address is the quiet account server, so its connection shows it was used.
    client.settings.IP = "127.0.0.1";
    client.settings.port = client.quietAccount.port();
    client.config->remove(bad.key == std::string("ip") ? "port" : "ip");
    client.config->set(bad.key, bad.value);
    client.start();
    client.loop.advance(3000);
    ASSERT_TRUE(client.within(3000, [&] {
        auto* login = client.active<game::LoginScreen>();
        return login && login->isInitialized();
    })) << bad.what;
    EXPECT_EQ(client.logs.count("config"), 1u) << bad.what;
    EXPECT_TRUE(client.logs.contains("config", std::string("\"") + bad.key + "\"")) << bad.what;
    EXPECT_TRUE(client.untilReal([&] { return client.quietAccount.connections() == 1; })) << bad.what;
    EXPECT_EQ(client.logs.count("Wrong"), 0u) << bad.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadStoredSetting,
    ::testing::Values(BadSetting{"port 0", "port", std::int64_t(0)}, BadSetting{"port -5", "port", std::int64_t(-5)},
                      BadSetting{"port 70000", "port", std::int64_t(70000)},
                      BadSetting{"port as text", "port", std::string("29000")},
                      BadSetting{"ip empty", "ip", std::string()},
                      BadSetting{"ip of 300 characters", "ip", std::string(300, 'a')},
                      BadSetting{"ip no address", "ip", std::string("not an address")}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique: "port -5" becomes "port__5", distinct from "port_0".
        std::string n = info.param.what;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

}  // namespace
