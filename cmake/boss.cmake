# The world boss and its pop-ups play the real client on the development tree; the window
# test walks them in a real window under xvfb-run against the development server, by
# xdotool's clicks, and checks its screenshots (kept in boss_shots).
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
find_program(XDOTOOL xdotool)
if(BUILD_TESTS AND TARGET app_boss)
  needs_dev_tree(app_boss)
endif()
if(BUILD_TESTS AND DEV_CONSOLE AND TARGET app_boss_window AND XDOTOOL)
  needs_dev_tree(app_boss_window)
  add_window_test(xvfb_boss app_boss_window 300 "BOSS_SHOT_DIR=${CMAKE_BINARY_DIR}/boss_shots")
endif()
if(TARGET bench_boss)
  needs_dev_tree(bench_boss)
endif()
