#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {
class KeyValueStore;
}

namespace game {

struct ConfigState;

// Build settings, tuning values and run-time flags read all over the game, plus getters
// that prefer the values the launcher keeps in the store "config". Class-level only: the
// values that change while a client runs are the running client's (a ConfigState in its
// context), reached through thin wrappers; with no client running they are a detached
// set of defaults (tests of lone classes), never shared with a client.
class Config {
public:
    Config() = delete;

    // The running client's values, or the detached set while none runs. Code that runs
    // while the context is being built takes its ConfigState from the injector instead.
    static ConfigState& state();

    static inline std::int32_t stageW = 720;
    static inline std::int32_t stageH = 1280;
    static bool& isLoad();
    static bool& isPlaySound();
    static inline std::int32_t maxChat = 10;
    static bool& isShow();
    static std::int32_t& serverID();
    static inline std::int32_t UC_OPENTIMER = 1414080000;
    // Built-in account server; the console's address commands replace these.
    static std::string& _IP();
    static std::int32_t& _port();
    static std::string& AssetsRootPath();
    static std::string& UiPath();
    static inline bool languageHasSpace = false;
    static inline std::string fontName = "方正粗圆简体";
    static std::vector<std::string>& fontNames();
    static inline std::map<std::string, double> fontOffY{{"汉真广标", 3}, {"方正粗圆简体", 3}};
    static inline std::int32_t rTimeOut = 99999;
    // Tuning of the match-3 board.
    static inline double game_lightWaitTime = 4000;
    static inline std::int32_t game_comboCount = 10;
    static inline double game_comboFightTime = 5000;
    static inline double game_totalTime = 10000;
    static inline double game_roundTime = 10000;
    static inline double game_awardTime = 0;
    static inline std::int32_t game_comboDisTime = 1500;
    static inline double game_delTimegame_delTime = 0;
    static inline double game_autoFightTime = 0.6;
    static std::string dataAppId;
    static inline bool useGuide = true;
    static bool& isGuide();
    static bool& isUpdate();
    static bool& sdkLogined();
    static inline std::string channal = "channal_uc";
    static bool& needDaBao();
    static bool& useDaBaoAsset();
    static bool& listCouldScroll();

    // The default server host of this build (also the host of Apache's default).
    static const char* defaultServerHost();

    // The store the getters read. Without one they give defaults.
    static void setStore(const rt::KeyValueStore* store);
    static const rt::KeyValueStore* store();

    // Each reads the store at every call; an absent key, a null or a value of another
    // type gives the default.
    static std::string Channal();
    static std::string Apache();
    static std::int32_t version();
    // A stored "ip" that names no host, or a stored "port" that is no port, is not used:
    // the built-in address stands (storedAddressFaults says why, once per start-up).
    static std::string IP();
    static std::int32_t Port();
    // One line per stored address value that IP() or Port() refuses.
    static std::vector<std::string> storedAddressFaults();
    // Seconds a modal request waits for its reply: a positive stored "rTimeOut" wins;
    // otherwise kRequestTimeOut, since the built-in rTimeOut would leave a silent server's
    // wait up for good.
    static std::int32_t RTimeOut();
    static constexpr std::int32_t kRequestTimeOut = 30;
    static std::string usePlatformName();
    static bool usePlatform();
    // The same over a given store, for start-up code that runs while the context is built.
    static std::string usePlatformName(const rt::KeyValueStore* store);
    static bool usePlatform(const rt::KeyValueStore* store);

    // The notice picture: Apache + serverID + "/" + the built-in channal + "/gg.png".
    static std::string GGURL();

    // Characters found missing from a font, kept once each in the order found.
    static void pushLostFonts(const std::string& fontName, const std::string& character);
    // One line per font: "[name]:" + its characters + "\n".
    static std::string lostFontsToString();
    static void clearLostFonts();

private:
    static bool _usePlatform;
    static inline std::string _usePlatformName = "zur";
};

}  // namespace game
