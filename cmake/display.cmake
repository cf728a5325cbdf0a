# The client's window test: the real start-up in a real window on a virtual X screen,
# checked from a screenshot. Disabled in plain runs of app_xvfb; run here under xvfb-run.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_xvfb)
  # Its storage directory goes into the build tree.
  add_window_test(xvfb_loading_bar app_xvfb 120 "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/xvfb-data")
endif()
