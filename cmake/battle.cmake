# The idle battle's app tests run the client on the development tree (tables, layouts,
# effect files) in the build's application directory.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(TARGET app_battle)
  needs_dev_tree(app_battle)
endif()
