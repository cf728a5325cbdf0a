# The icon, card and information pop-up tests build from the development tree; the window
# test looks at them in a real window.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(TARGET app_icons)
  needs_dev_tree(app_icons)
endif()
if(BUILD_TESTS AND TARGET app_icons_window)
  needs_dev_tree(app_icons_window)
  add_window_test(xvfb_icons app_icons_window 180)
endif()
if(TARGET bench_icons)
  needs_dev_tree(bench_icons)
endif()
