# The sound window test: the real client over the development tree (assets.cmake makes
# app_sound_window wait for it) in a window under xvfb-run.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_sound_window)
  # No audio driver: the client falls back to the silent output, whose record the test
  # reads, whatever sound devices the machine has.
  add_window_test(xvfb_sound app_sound_window 180 "SDL_AUDIODRIVER=none")
endif()
