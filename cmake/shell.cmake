# Build settings of the game shell (Config). The desktop build talks to a local account
# server and runs without a store channel.
set(GAME_SERVER_HOST "127.0.0.1" CACHE STRING "Default server host: account server and update/notice web service")
option(GAME_USE_PLATFORM "Built-in default of Config::usePlatform (a store-channel SDK runs)" OFF)
set(GAME_DATA_APP_ID "A7C1E9B3D5F0A2C4E6B8D0F1A3C5E7B9" CACHE STRING "Application id given to the analytics SDK")

if(GAME_USE_PLATFORM)
  set(_game_use_platform 1)
else()
  set(_game_use_platform 0)
endif()
target_compile_definitions(game PRIVATE
  GAME_SERVER_HOST="${GAME_SERVER_HOST}"
  GAME_USE_PLATFORM=${_game_use_platform}
  GAME_DATA_APP_ID="${GAME_DATA_APP_ID}")
