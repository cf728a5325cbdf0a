# The hero screens' tests play the real client on the development tree; the window test
# does it in a real window under xvfb-run.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_heroes)
  needs_dev_tree(app_heroes)
endif()
if(BUILD_TESTS AND TARGET app_heroes_window)
  needs_dev_tree(app_heroes_window)
  add_window_test(xvfb_heroes app_heroes_window 240)
endif()
