# The guide and story tests play the real client on the development tree.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_guide)
  needs_dev_tree(app_guide)
endif()
