# The screen tour: a new player on the in-process development server reaches every
# catalogued screen and pop-up from home in a real window under xvfb-run, and a played
# player the stops behind list rows and pushes; the shots are kept in the build folder's
# screen_tour. Needs the development tree and xdotool.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
find_program(XDOTOOL xdotool)
if(BUILD_TESTS AND DEV_CONSOLE AND TARGET app_tour_window AND XDOTOOL)
  needs_dev_tree(app_tour_window)
  add_window_test(xvfb_tour app_tour_window 900 "TOUR_SHOT_DIR=${CMAKE_BINARY_DIR}/screen_tour")
endif()
