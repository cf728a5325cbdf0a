# The resizable window: the real client under xvfb-run, resized by xdotool, checked from
# screenshots and a click. Needs the development assets.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
find_program(XDOTOOL xdotool)
if(BUILD_TESTS AND TARGET app_resize_window AND XDOTOOL)
  needs_dev_tree(app_resize_window)
  add_window_test(xvfb_resize app_resize_window 180)
endif()
