# The purchase command, the challenge hub and the chapter choice play the real client on
# the development tree; the window test does it in a real window under xvfb-run.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_challenge)
  needs_dev_tree(app_challenge)
endif()
if(BUILD_TESTS AND TARGET app_challenge_window)
  needs_dev_tree(app_challenge_window)
  add_window_test(xvfb_challenge app_challenge_window 300 "CHALLENGE_SHOT_DIR=${CMAKE_BINARY_DIR}/challenge_shots")
endif()
