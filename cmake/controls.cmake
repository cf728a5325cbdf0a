# The controls demo window test: a real window on a virtual X screen, checked from a
# screenshot. Disabled in plain runs of app_controls_window; run here under xvfb-run.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_controls_window)
  add_window_test(xvfb_controls_demo app_controls_window 120)
endif()
