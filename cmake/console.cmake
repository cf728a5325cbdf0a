# The console must also build without the developer-console option (release builds);
# compile it that way in every build so such a build cannot silently break.
add_library(console_nodev_check OBJECT
  ${CMAKE_SOURCE_DIR}/src/runtime/console/Console.cpp
  ${CMAKE_SOURCE_DIR}/src/runtime/console/ConsoleOverlay.cpp
  ${CMAKE_SOURCE_DIR}/src/game/shell/DesktopKeyboard.cpp)
target_include_directories(console_nodev_check PRIVATE ${CMAKE_SOURCE_DIR}/src)

# The key that opens and closes the on-screen console: one character typed by one key
# without Shift.
set(DEV_CONSOLE_KEY "`" CACHE STRING "Key that opens and closes the on-screen debug console")
if(NOT DEV_CONSOLE_KEY MATCHES "^[]a-z0-9`=;',./\\[-]$")
  message(FATAL_ERROR "DEV_CONSOLE_KEY must be one unshifted character (a-z, 0-9 or one of `-=[]\\;',./), not \"${DEV_CONSOLE_KEY}\"")
endif()
if(DEV_CONSOLE)
  string(HEX "${DEV_CONSOLE_KEY}" _console_key_hex)
  target_compile_definitions(rt PUBLIC DEV_CONSOLE_KEY=0x${_console_key_hex})
endif()

# A release build holds no on-screen console: the objects compiled without the option
# define no overlay and no command line.
if(BUILD_TESTS)
  add_test(NAME console_release_build_has_no_overlay
           COMMAND ${CMAKE_COMMAND} -DOBJECTS=$<JOIN:$<TARGET_OBJECTS:console_nodev_check>,|>
                   -P ${CMAKE_SOURCE_DIR}/cmake/scripts/check_no_overlay.cmake)
endif()

# The on-screen console in a real window on a virtual X screen, driven by xdotool's key
# events and checked from screenshots. Needs the development assets.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
find_program(XDOTOOL xdotool)
if(BUILD_TESTS AND DEV_CONSOLE AND TARGET app_console_window AND XDOTOOL)
  needs_dev_tree(app_console_window)
  add_window_test(xvfb_console app_console_window 180)
endif()
