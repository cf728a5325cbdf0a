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

// Build settings, tuning values and run-time flags read all over the game, plus getters
// that prefer the values the launcher keeps in the store "config". Class-level only.
class Config {
public:
    Config() = delete;

    static inline std::int32_t stageW = 720;
    static inline std::int32_t stageH = 1280;
    static inline bool isLoad = false;
    static inline bool isPlaySound = true;
    static inline std::int32_t maxChat = 10;
    static inline bool isShow = true;
    static inline std::int32_t serverID = 0;
    static inline std::int32_t UC_OPENTIMER = 1414080000;
    // Built-in account server; the console's address commands replace these.
    static std::string _IP;
    static inline std::int32_t _port = 29000;
    static inline std::string AssetsRootPath = "bin-assets/";
    static inline std::string UiPath = "bin-assets/Ui/";
    static inline bool languageHasSpace = false;
    static inline std::string fontName = "方正粗圆简体";
    static inline std::vector<std::string> fontNames{"方正粗圆简体"};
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
    static inline bool isGuide = false;
    static inline bool isUpdate = false;
    static inline bool sdkLogined = false;
    static inline std::string channal = "channal_uc";
    static inline bool needDaBao = false;
    static inline bool useDaBaoAsset = true;
    static inline bool listCouldScroll = true;

    // The default server host of this build (also the host of Apache's default).
    static const char* defaultServerHost();

    // The store the getters read; set once at start-up. Without one they give defaults.
    static void setStore(const rt::KeyValueStore* store) { store_ = store; }
    static const rt::KeyValueStore* store() { return store_; }

    // Each reads the store at every call; an absent key, a null or a value of another
    // type gives the default.
    static std::string Channal();
    static std::string Apache();
    static std::int32_t version();
    static std::string IP();
    static std::int32_t Port();
    static std::string usePlatformName();
    static bool usePlatform();

    // The notice picture: Apache + serverID + "/" + the built-in channal + "/gg.png".
    static std::string GGURL();

    // Characters found missing from a font, kept once each in the order found.
    static void pushLostFonts(const std::string& fontName, const std::string& character);
    // One line per font: "[name]:" + its characters + "\n".
    static std::string lostFontsToString();
    static void clearLostFonts() { lostFonts_.clear(); }

private:
    static bool _usePlatform;
    static inline std::string _usePlatformName = "zur";
    static inline const rt::KeyValueStore* store_ = nullptr;
    static inline std::vector<std::pair<std::string, std::vector<std::string>>> lostFonts_;
};

}  // namespace game
