# The social screens' tests play the real client on the development tree; the window test
# does it in a real window under xvfb-run, the shots kept in the build folder's social_shots.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
find_program(XDOTOOL xdotool)
if(BUILD_TESTS AND TARGET app_social)
  needs_dev_tree(app_social)
endif()
if(BUILD_TESTS AND TARGET app_social_window AND XDOTOOL)
  needs_dev_tree(app_social_window)
  add_window_test(xvfb_social app_social_window 300 "SOCIAL_SHOT_DIR=${CMAKE_BINARY_DIR}/social_shots")
endif()
if(TARGET bench_chat)
  needs_dev_tree(bench_chat)
endif()
