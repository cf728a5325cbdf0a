#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace game {

// Which phone OS the client runs on, from the runtime's version text ("AND ...",
// "IOS ..."); the desktop build is neither. The text is injectable for tests.
class Mobile {
public:
    Mobile() = delete;

    static bool isIOS() { return versionText_.rfind("IOS", 0) == 0; }
    static bool isAndroid() { return versionText_.rfind("AND", 0) == 0; }
    static const std::string& versionText() { return versionText_; }
    static void setVersionText(std::string text) { versionText_ = std::move(text); }
    // A desktop standing in for a phone: it answers as the phone's system but keeps the
    // desktop's own asset tree.
    static bool isSimulated() { return simulated_; }
    static void setSimulated(bool on) { simulated_ = on; }
    static const char* desktopVersionText();

    // Screen-size tests on the full-screen size given to init.
    static void init(std::int32_t fullScreenWidth, std::int32_t fullScreenHeight) {
        width_ = fullScreenWidth;
        height_ = fullScreenHeight;
    }
    static bool isLandscape() { return width_ > height_; }
    static bool isRetinaIOS() { return anySide({640, 960, 1136, 1536, 2048}); }
    static bool isIPad() { return anySide({768, 1024, 1536, 2048}); }
    static bool isIPhone5() { return anySide({1136}); }
    static constexpr std::int32_t iosMargin() { return 40; }

private:
    static bool anySide(std::initializer_list<std::int32_t> sides) {
        for (auto s : sides)
            if (width_ == s || height_ == s) return true;
        return false;
    }
    static std::string versionText_;
    static inline bool simulated_ = false;
    static inline std::int32_t width_ = 0;
    static inline std::int32_t height_ = 0;
};

}  // namespace game
