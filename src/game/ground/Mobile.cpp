/*
 * Supplies a platform's start text, which matches neither phone prefix until setVersionText
 * replaces it.
 */
#include "game/ground/Mobile.h"

namespace game {

const char* Mobile::desktopVersionText() {
#if defined(_WIN32)
    return "WIN 1,0,0,0";
#elif defined(__APPLE__)
    return "MAC 1,0,0,0";
#else
    return "LNX 1,0,0,0";
#endif
}

std::string Mobile::versionText_ = Mobile::desktopVersionText();

}  // namespace game
