# The hero screens' tests play the real client on the development tree.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_herolist)
  needs_dev_tree(app_herolist)
endif()
