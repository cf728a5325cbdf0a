# The voyage trial, the checkpoint map and the storehouse dungeons play the real client on the
# development tree; the window test does it in a real window under xvfb-run against the
# development server, by xdotool's clicks and keys, and checks its screenshots (kept in
# voyage_shots).
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
find_program(XDOTOOL xdotool)
if(BUILD_TESTS AND TARGET app_voyage)
  needs_dev_tree(app_voyage)
endif()
if(BUILD_TESTS AND DEV_CONSOLE AND TARGET app_voyage_window AND XDOTOOL)
  needs_dev_tree(app_voyage_window)
  add_window_test(xvfb_voyage app_voyage_window 300 "VOYAGE_SHOT_DIR=${CMAKE_BINARY_DIR}/voyage_shots")
endif()
