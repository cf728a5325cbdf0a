# The hero level-up and advance screens: app tests on the development tree, and a window
# test that plays them in a real window under xvfb-run.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_herogrow)
  needs_dev_tree(app_herogrow)
endif()
if(BUILD_TESTS AND TARGET app_herogrow_window)
  needs_dev_tree(app_herogrow_window)
  add_window_test(xvfb_herogrow app_herogrow_window 300)
endif()
