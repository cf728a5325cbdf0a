# The return-to-login tests play the real client on the development tree.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_relogin)
  needs_dev_tree(app_relogin)
endif()
