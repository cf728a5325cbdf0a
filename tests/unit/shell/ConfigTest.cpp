/*
 * Checks that the configuration table gives its built-in values, and that its getters prefer a
 * key-value store over them. The first tests run with no store. The ConfigStoreTest fixture
 * installs one in a temp directory, and its tests write keys, call a getter and compare. Config is
 * class-level state shared by the whole process, so whatever a test changes has to be put back,
 * either by the fixture or by the test itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ground/Config.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"

using game::Config;
using rt::KeyValueStore;
using rt::StoreValue;

namespace {

// A "config" store in a temp directory, installed for the test and removed after.
class ConfigStoreTest : public ::testing::Test {
protected:
    // Config receives a raw pointer, so the fixture keeps ownership and must detach the store
    // before it is destroyed. The two saved values are plain statics that tests may overwrite.
    void SetUp() override {
        store = std::make_unique<KeyValueStore>(dir.path(), "config");
        Config::setStore(store.get());
        savedServerID = Config::serverID();
        savedChannal = Config::channal;
    }
    // Detaching comes before the fixture's members die; otherwise Config would keep a pointer to a
    // destroyed store and the next getter call in another test would read through it.
    void TearDown() override {
        Config::setStore(nullptr);
        Config::serverID() = savedServerID;
        Config::channal = savedChannal;
    }
    // Declared before the store, so it is destroyed after it: the directory outlives the object
    // that works in it.
    testsupport::ScopedTempDir dir;
    std::unique_ptr<KeyValueStore> store;
    std::int32_t savedServerID = 0;
    std::string savedChannal;
};

// A snapshot of the seven store-backed getters. readAll fills it by position, so the field order
// here and the order of calls there must change together.
struct Defaults {
    std::string channal, apache, ip, platformName;
    std::int32_t version, port;
    bool platform;
};

Defaults readAll() {
    return {Config::Channal(), Config::Apache(), Config::IP(), Config::usePlatformName(),
            Config::version(), Config::Port(), Config::usePlatform()};
}

}  // namespace

// These are the values compiled into the table. Names with a leading underscore, such as _port(),
// give the built-in value itself, while Port() may be overridden by the store.
TEST(Config, DefaultsOfTheTable) {
    EXPECT_EQ(Config::stageW, 720);
    EXPECT_EQ(Config::stageH, 1280);
    EXPECT_EQ(Config::maxChat, 10);
    EXPECT_EQ(Config::UC_OPENTIMER, 1414080000);
    EXPECT_EQ(Config::_port(), 29000);
    EXPECT_EQ(Config::UiPath(), Config::AssetsRootPath() + "Ui/");
    EXPECT_EQ(Config::fontNames(), std::vector<std::string>{Config::fontName});
    EXPECT_EQ(Config::fontOffY.at("汉真广标"), 3);
    // This field is not what RTimeOut() falls back to: without a stored key that getter answers
    // 30.
    EXPECT_EQ(Config::rTimeOut, 99999);
    EXPECT_DOUBLE_EQ(Config::game_autoFightTime, 0.6);
    EXPECT_EQ(Config::game_delTimegame_delTime, 0);
    EXPECT_EQ(Config::dataAppId, "A7C1E9B3D5F0A2C4E6B8D0F1A3C5E7B9");
    EXPECT_EQ(Config::channal, "channal_uc");
    EXPECT_TRUE(Config::useDaBaoAsset());
    EXPECT_FALSE(Config::needDaBao());
    // The desktop build's server host is local unless the build says otherwise.
    EXPECT_EQ(Config::_IP(), Config::defaultServerHost());
}

TEST(Config, GettersWithoutAStoreGiveDefaults) {
    // Cleared explicitly so that the result does not depend on which test ran earlier in the
    // process.
    Config::setStore(nullptr);
    const Defaults d = readAll();
    EXPECT_EQ(d.channal, "channal_uc");
    // The update address uses its own port, 29100, on the same default host, not the game port
    // 29000.
    EXPECT_EQ(d.apache, std::string("http://") + Config::defaultServerHost() + ":29100/lunor/client/");
    EXPECT_EQ(d.ip, Config::_IP());
    EXPECT_EQ(d.port, 29000);
    EXPECT_EQ(d.version, 0);
    EXPECT_EQ(d.platformName, "zur");
}

TEST_F(ConfigStoreTest, GettersPreferTheStoreAndReadItAtEveryCall) {
    // The store is still empty here, so this records the fallbacks to compare with later.
    const Defaults before = readAll();
    ASSERT_TRUE(store->set("channal", std::string("channal_mi")));
    ASSERT_TRUE(store->set("apache", std::string("http://update.example/")));
    ASSERT_TRUE(store->set("version", std::int64_t{12}));
    ASSERT_TRUE(store->set("ip", std::string("10.1.2.3")));
    ASSERT_TRUE(store->set("port", std::int64_t{29001}));
    ASSERT_TRUE(store->set("usePlatformName", std::string("xiaomi")));
    // Storing the opposite of the default proves the value came from the store, whichever default
    // the build has.
    ASSERT_TRUE(store->set("usePlatform", !before.platform));
    const Defaults d = readAll();
    EXPECT_EQ(d.channal, "channal_mi");
    EXPECT_EQ(d.apache, "http://update.example/");
    EXPECT_EQ(d.version, 12);
    EXPECT_EQ(d.ip, "10.1.2.3");
    EXPECT_EQ(d.port, 29001);
    EXPECT_EQ(d.platformName, "xiaomi");
    EXPECT_EQ(d.platform, !before.platform);

    // A later change of the store shows at the next call.
    ASSERT_TRUE(store->set("port", std::int64_t{29002}));
    EXPECT_EQ(Config::Port(), 29002);
    // Removing a key brings the built-in value back at the next call, so nothing read earlier may
    // be cached.
    ASSERT_TRUE(store->remove("ip"));
    EXPECT_EQ(Config::IP(), before.ip);
}

TEST_F(ConfigStoreTest, NullAndOtherTypesBehaveAsAbsent) {
    const Defaults absent = readAll();
    for (const char* key : {"channal", "apache", "version", "ip", "port", "usePlatformName", "usePlatform"})
        ASSERT_TRUE(store->set(key, nullptr));
    Defaults d = readAll();
    EXPECT_EQ(d.channal, absent.channal);
    EXPECT_EQ(d.apache, absent.apache);
    EXPECT_EQ(d.version, absent.version);
    EXPECT_EQ(d.ip, absent.ip);
    EXPECT_EQ(d.port, absent.port);
    EXPECT_EQ(d.platformName, absent.platformName);
    EXPECT_EQ(d.platform, absent.platform);

    // Each value has a type or range its getter cannot use: digits as text, 2^40, which is beyond
    // 32 bits, a fraction, a number for a host, and text or an integer for a flag. No conversion
    // is attempted; the fallback is used.
    const std::vector<std::pair<std::string, StoreValue>> wrong = {
        {"port", std::string("29001")}, {"port", std::int64_t{1} << 40}, {"port", 1.5},
        {"ip", std::int64_t{7}},        {"usePlatform", std::string("false")}, {"usePlatform", std::int64_t{0}},
    };
    // Wrong values stay in the store as the loop goes on, so later rounds also check that several
    // bad keys together leave all three fallbacks intact.
    for (auto& [key, value] : wrong) {
        ASSERT_TRUE(store->set(key, value));
        d = readAll();
        EXPECT_EQ(d.port, absent.port) << key;
        EXPECT_EQ(d.ip, absent.ip) << key;
        EXPECT_EQ(d.platform, absent.platform) << key;
    }
}

TEST_F(ConfigStoreTest, StoredZeroAndFalseAreValuesButNoAddressIsUsedThatCannotConnect) {
    ASSERT_TRUE(store->set("version", std::int64_t{0}));
    EXPECT_EQ(Config::version(), 0);
    ASSERT_TRUE(store->set("usePlatform", false));
    EXPECT_FALSE(Config::usePlatform());
    // A stored version of 0 and a stored false are not address faults; only the host and the port
    // are judged.
    EXPECT_TRUE(Config::storedAddressFaults().empty());
    // A port 0 or an empty host would make the connect fail: the built-in address stands.
    ASSERT_TRUE(store->set("port", std::int64_t{0}));
    ASSERT_TRUE(store->set("ip", std::string("")));
    EXPECT_EQ(Config::Port(), Config::_port());
    EXPECT_EQ(Config::IP(), Config::_IP());
    // One fault for the port and one for the host, although both getters already fell back.
    EXPECT_EQ(Config::storedAddressFaults().size(), 2u);
}

TEST_F(ConfigStoreTest, RequestTimeOutIsThirtySecondsUnlessStored) {
    EXPECT_EQ(Config::RTimeOut(), 30);
    // Zero and negative times are refused like a missing key, while a large value such as 99999 is
    // accepted unchanged.
    for (std::int64_t unusable : {0, -4}) {
        ASSERT_TRUE(store->set("rTimeOut", unusable));
        EXPECT_EQ(Config::RTimeOut(), 30) << unusable;
    }
    ASSERT_TRUE(store->set("rTimeOut", std::int64_t{99999}));
    EXPECT_EQ(Config::RTimeOut(), 99999);
}

TEST_F(ConfigStoreTest, ConsoleAddressChangesTakeEffectOnlyWithoutStoredKeys) {
    const std::string ip = Config::_IP();
    const std::int32_t port = Config::_port();
    // _IP() and _port() return references, so assigning to them replaces the fallback that IP()
    // and Port() use when no key is stored.
    Config::_IP() = "192.168.0.9";
    Config::_port() = 30000;
    EXPECT_EQ(Config::IP(), "192.168.0.9");
    EXPECT_EQ(Config::Port(), 30000);
    ASSERT_TRUE(store->set("ip", std::string("10.0.0.1")));
    ASSERT_TRUE(store->set("port", std::int64_t{29000}));
    EXPECT_EQ(Config::IP(), "10.0.0.1");
    EXPECT_EQ(Config::Port(), 29000);
    // The fixture saves only serverID and channal, so this test restores the two built-in address
    // values itself.
    Config::_IP() = ip;
    Config::_port() = port;
}

// The address is built as Apache(), then the server id, the channal field and gg.png. Apache()
// follows the store, but the channel part does not: Channal() says channal_360 while the path
// still has channal_uc.
TEST_F(ConfigStoreTest, GGURLUsesTheBuiltInChannel) {
    Config::serverID() = 7;
    ASSERT_TRUE(store->set("channal", std::string("channal_360")));
    ASSERT_TRUE(store->set("apache", std::string("http://cdn.example/lunor/client/")));
    EXPECT_EQ(Config::Channal(), "channal_360");
    EXPECT_EQ(Config::GGURL(), "http://cdn.example/lunor/client/7/channal_uc/gg.png");
    ASSERT_TRUE(store->remove("apache"));
    EXPECT_EQ(Config::GGURL(), std::string("http://") + Config::defaultServerHost() +
                                   ":29100/lunor/client/7/channal_uc/gg.png");
}

TEST(Config, LostFontsRecord) {
    // The record is class-level, so it is emptied before and after the test.
    Config::clearLostFonts();
    EXPECT_EQ(Config::lostFontsToString(), "");
    Config::pushLostFonts("方正粗圆简体", "龘");
    Config::pushLostFonts("方正粗圆简体", "𠀀");
    Config::pushLostFonts("汉真广标", "a");
    Config::pushLostFonts("方正粗圆简体", "龘");  // already recorded
    // One line per font with its characters joined; the repeated character adds nothing. The
    // second character takes four bytes in UTF-8 and must come through whole.
    EXPECT_EQ(Config::lostFontsToString(), "[方正粗圆简体]:龘𠀀\n[汉真广标]:a\n");
    Config::clearLostFonts();
}
