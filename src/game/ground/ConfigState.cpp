/*
 * Gives a new client's state its built-in server host; other members keep their header defaults.
 */
#include "game/ground/ConfigState.h"

#include "game/ground/Config.h"

namespace game {

ConfigState::ConfigState() : IP(Config::defaultServerHost()) {}

}  // namespace game
