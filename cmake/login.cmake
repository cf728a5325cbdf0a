# The login app tests build the login screens from the development tree in the build's
# application directory.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(TARGET app_login)
  needs_dev_tree(app_login)
endif()
