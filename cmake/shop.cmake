# The shop screens play the real client against the development server on the development tree.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(BUILD_TESTS AND TARGET app_shop)
  needs_dev_tree(app_shop)
endif()
