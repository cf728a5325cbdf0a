/*
 * Starts each ConfigState with IP taken from Config::defaultServerHost().
 */
#include "game/shell/ConfigState.h"

#include "game/shell/Config.h"

namespace game {

ConfigState::ConfigState() : IP(Config::defaultServerHost()) {}

}  // namespace game
