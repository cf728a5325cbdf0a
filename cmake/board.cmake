# The board battle's tests read the development tree (its tables and, in the window test,
# the board screen's layout and tile textures).
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_board)
  needs_dev_tree(app_board)
endif()
if(BUILD_TESTS AND DEV_CONSOLE AND TARGET app_board_window)
  needs_dev_tree(app_board_window)
  add_window_test(xvfb_board app_board_window 180)
endif()
