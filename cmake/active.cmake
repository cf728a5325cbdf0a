# The activity hub's tests play the real client on the development tree against the
# in-process development server; the window test does it in a real window under xvfb-run,
# the shots kept in the build folder's active_shots.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
find_program(XDOTOOL xdotool)
if(BUILD_TESTS AND TARGET app_active)
  needs_dev_tree(app_active)
endif()
if(BUILD_TESTS AND TARGET app_active_window AND XDOTOOL)
  needs_dev_tree(app_active_window)
  add_window_test(xvfb_active app_active_window 300 "ACTIVE_SHOT_DIR=${CMAKE_BINARY_DIR}/active_shots")
endif()
if(TARGET bench_active)
  needs_dev_tree(bench_active)
endif()
