# The screen framework's window test: the real client under xvfb-run, checked from
# screenshots of a layout screen, a dialog and a toast. Needs the development assets.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_screens_window)
  needs_dev_tree(app_screens_window)
  add_window_test(xvfb_screens app_screens_window 180)
endif()
