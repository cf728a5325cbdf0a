# The console must also build without the developer-console option (release builds);
# compile it that way in every build so such a build cannot silently break.
add_library(console_nodev_check OBJECT ${CMAKE_SOURCE_DIR}/src/runtime/console/Console.cpp)
target_include_directories(console_nodev_check PRIVATE ${CMAKE_SOURCE_DIR}/src)
