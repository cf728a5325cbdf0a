# The arena, plunder and exploration screens play the real client on the development tree;
# the window test does it in a real window under xvfb-run against the development server,
# by xdotool's clicks and keys, and checks its screenshots (kept in adventure_shots).
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
find_program(XDOTOOL xdotool)
if(BUILD_TESTS AND TARGET app_adventure)
  needs_dev_tree(app_adventure)
endif()
if(BUILD_TESTS AND DEV_CONSOLE AND TARGET app_adventure_window AND XDOTOOL)
  needs_dev_tree(app_adventure_window)
  add_window_test(xvfb_adventure app_adventure_window 300 "ADVENTURE_SHOT_DIR=${CMAKE_BINARY_DIR}/adventure_shots")
endif()
if(TARGET bench_arena)
  needs_dev_tree(bench_arena)
endif()
