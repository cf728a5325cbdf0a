/*
 * Answers configuration questions from three layers: values in the key-value store, the running
 * client's state, and built-in defaults. The stored... helpers read a key and fall back when it is
 * absent or unusable, and the public getters choose the key and the fallback. The store pointer is
 * itself part of the client state, so it has to be set for each client before stored values take
 * effect.
 */
#include "game/ground/Config.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "game/ground/ConfigState.h"
#include "game/ground/RunningClient.h"
#include "runtime/log/Log.h"
#include "runtime/net/HostName.h"
#include "runtime/storage/KeyValueStore.h"

#ifndef GAME_SERVER_HOST
// The three macros here are defaults that a build can define for itself.
#define GAME_SERVER_HOST "127.0.0.1"
#endif
#ifndef GAME_USE_PLATFORM
#define GAME_USE_PLATFORM 0
#endif
#ifndef GAME_DATA_APP_ID
#define GAME_DATA_APP_ID "A7C1E9B3D5F0A2C4E6B8D0F1A3C5E7B9"
#endif

namespace game {

// Unlike the values reached through state(), this and _usePlatform are shared by all clients in
// the process.
std::string Config::dataAppId = GAME_DATA_APP_ID;
bool Config::_usePlatform = GAME_USE_PLATFORM != 0;

namespace {

// A null store counts as one without the key, here and in the helpers below, so getters work
// before setStore is called.
std::string storedText(const rt::KeyValueStore* store, std::string_view key, std::string fallback) {
    if (store)
        if (auto v = store->getString(key)) return *v;
    return fallback;
}

// A stored number outside the 32-bit range is not a usable value: the default stands.
std::int32_t storedInt(const rt::KeyValueStore* store, std::string_view key, std::int32_t fallback) {
    // The range is tested before the cast: a stored 3000000000 gives the fallback, not a wrapped
    // negative number.
    if (store)
        if (auto v = store->getInt(key);
            v && *v >= std::numeric_limits<std::int32_t>::min() && *v <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(*v);
    return fallback;
}

bool storedFlag(const rt::KeyValueStore* store, std::string_view key, bool fallback) {
    if (store)
        if (auto v = store->getBool(key)) return *v;
    return fallback;
}

}  // namespace

const char* Config::defaultServerHost() { return GAME_SERVER_HOST; }

// While no client runs, reads and writes go to one detached state that lasts for the process.
// Values set there are not carried over to a client that starts later.
ConfigState& Config::state() {
    if (auto* s = ofRunningClient<ConfigState>()) return *s;
    static ConfigState detached;
    return detached;
}

// These accessors return references into the current state, so callers can assign through them.
// Fetch them anew rather than keeping them, since a kept reference does not follow a change of
// client.
bool& Config::isLoad() { return state().isLoad; }
bool& Config::isPlaySound() { return state().isPlaySound; }
bool& Config::isShow() { return state().isShow; }
bool& Config::isGuide() { return state().isGuide; }
bool& Config::isUpdate() { return state().isUpdate; }
bool& Config::sdkLogined() { return state().sdkLogined; }
std::int32_t& Config::serverID() { return state().serverID; }
std::string& Config::_IP() { return state().IP; }
std::int32_t& Config::_port() { return state().port; }
std::string& Config::AssetsRootPath() { return state().AssetsRootPath; }
std::string& Config::UiPath() { return state().UiPath; }
std::vector<std::string>& Config::fontNames() { return state().fontNames; }
bool& Config::needDaBao() { return state().needDaBao; }
bool& Config::useDaBaoAsset() { return state().useDaBaoAsset; }
bool& Config::listCouldScroll() { return state().listCouldScroll; }
// The store is not owned: it must outlive its use here, or be replaced with null first.
void Config::setStore(const rt::KeyValueStore* store) { state().store = store; }
const rt::KeyValueStore* Config::store() { return state().store; }
void Config::clearLostFonts() { state().lostFonts.clear(); }

std::string Config::Channal() { return storedText(store(), "channal", channal); }

std::string Config::Apache() {
    return storedText(store(), "apache", std::string("http://") + defaultServerHost() + ":29100/lunor/client/");
}

std::int32_t Config::version() { return storedInt(store(), "version", 0); }

namespace {
// Gives a host only when the stored text passes isHostName. IP() and storedAddressFaults() both
// rely on this test, so the address in use and the fault list agree.
std::optional<std::string> storedHost(const rt::KeyValueStore* store) {
    auto v = store ? store->getString("ip") : std::nullopt;
    if (v && rt::isHostName(*v)) return v;
    return std::nullopt;
}
std::optional<std::int32_t> storedPort(const rt::KeyValueStore* store) {
    auto v = store ? store->getInt("port") : std::nullopt;
    // The cast to 32 bits comes only after isPort has accepted the full stored number.
    if (v && rt::isPort(*v)) return static_cast<std::int32_t>(*v);
    return std::nullopt;
}
}  // namespace

// A usable stored host wins over the one in the client state; Port() follows the same order.
std::string Config::IP() { return storedHost(store()).value_or(_IP()); }

std::int32_t Config::Port() { return storedPort(store()).value_or(_port()); }

std::vector<std::string> Config::storedAddressFaults() {
    std::vector<std::string> faults;
    const auto* s = store();
    if (!s) return faults;
    // An absent key is no fault. One that is present but rejected is listed together with the
    // value used in its place, and text that cannot be read as a string is named as such.
    if (s->has("ip") && !storedHost(s)) {
        auto text = s->getString("ip");
        if (text) rt::cutLogText(*text, 64);  // a long stored text is shown cut
        faults.push_back("stored \"ip\" " + (text ? "\"" + *text + "\"" : std::string("(not text)")) + " names no host; using " +
                         _IP());
    }
    if (s->has("port") && !storedPort(s)) {
        auto n = s->getInt("port");
        faults.push_back("stored \"port\" " + (n ? std::to_string(*n) : std::string("(not a whole number)")) +
                         " is no port; using " + std::to_string(_port()));
    }
    return faults;
}

std::int32_t Config::RTimeOut() {
    // The fallback 0 sends a missing or out-of-range entry down the same path as a stored zero or
    // negative: the built-in timeout applies. A stored 5 is returned as it is.
    const std::int32_t stored = storedInt(store(), "rTimeOut", 0);
    return stored > 0 ? stored : kRequestTimeOut;
}

std::string Config::usePlatformName() { return usePlatformName(store()); }

bool Config::usePlatform() { return usePlatform(store()); }

// The overloads that take a store do not touch state(), so they can be asked about a store that is
// not set on any client.
std::string Config::usePlatformName(const rt::KeyValueStore* s) {
    return storedText(s, "usePlatformName", _usePlatformName);
}

bool Config::usePlatform(const rt::KeyValueStore* s) { return storedFlag(s, "usePlatform", _usePlatform); }

// No separator is put after Apache(), so a stored "apache" value has to end with a slash. Server 3
// gives that base followed by "3/", the channel and "/gg.png".
std::string Config::GGURL() { return Apache() + std::to_string(serverID()) + "/" + channal + "/gg.png"; }

// Records each character once per font. Fonts and characters keep the order in which they were
// first seen, which is also the order lostFontsToString prints.
void Config::pushLostFonts(const std::string& fontName, const std::string& character) {
    auto& lost = state().lostFonts;
    auto it = std::find_if(lost.begin(), lost.end(), [&](auto& e) { return e.first == fontName; });
    if (it == lost.end()) {
        lost.emplace_back(fontName, std::vector<std::string>{});
        // Taken again because emplace_back can reallocate the vector and invalidate the old
        // iterator.
        it = std::prev(lost.end());
    }
    auto& chars = it->second;
    if (std::find(chars.begin(), chars.end(), character) == chars.end()) chars.push_back(character);
}

// One line per font: a font "A" lacking "x" and "y" gives "[A]:xy" and a line break. With nothing
// recorded the text is empty.
std::string Config::lostFontsToString() {
    std::string out;
    for (auto& [font, chars] : state().lostFonts) {
        out += "[" + font + "]:";
        for (auto& c : chars) out += c;
        out += "\n";
    }
    return out;
}

}  // namespace game
