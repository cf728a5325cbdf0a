# The activity pages and award screens play the real client on the development tree; the
# window test does it in a real window under xvfb-run against the development server, by
# xdotool's clicks and keys, and checks its screenshots (kept in award_shots).
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
find_program(XDOTOOL xdotool)
if(BUILD_TESTS AND TARGET app_award)
  needs_dev_tree(app_award)
endif()
if(BUILD_TESTS AND DEV_CONSOLE AND TARGET app_award_window AND XDOTOOL)
  needs_dev_tree(app_award_window)
  add_window_test(xvfb_award app_award_window 300 "AWARD_SHOT_DIR=${CMAKE_BINARY_DIR}/award_shots")
endif()
