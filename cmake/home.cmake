# The menu and home screen tests play the real client on the development tree; the window
# test does it in a real window under xvfb-run.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_home)
  needs_dev_tree(app_home)
endif()
if(BUILD_TESTS AND TARGET app_home_window)
  needs_dev_tree(app_home_window)
  add_window_test(xvfb_home app_home_window 240)
endif()
if(TARGET bench_home)
  needs_dev_tree(bench_home)
endif()
