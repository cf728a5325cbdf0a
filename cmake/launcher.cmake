# The launcher module: verification, safe unpacking and the staged install of update packs.
#
# The public key that update manifests must verify against is a build setting. Without it
# the build takes the development key pair's public half (keys/development-only), which
# only suits the development server.
set(UPDATE_PUBLIC_KEY "" CACHE STRING "Ed25519 public key (64 hex digits) of the update manifest signer")
if(UPDATE_PUBLIC_KEY STREQUAL "")
  file(READ ${CMAKE_SOURCE_DIR}/keys/development-only/update-signing.pub LAUNCHER_KEY_HEX)
  string(STRIP "${LAUNCHER_KEY_HEX}" LAUNCHER_KEY_HEX)
  # Only a Debug build may quietly trust it; any other (and a build without a type) is told.
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    message(WARNING "UPDATE_PUBLIC_KEY not set: this build trusts the development update key")
  endif()
else()
  set(LAUNCHER_KEY_HEX "${UPDATE_PUBLIC_KEY}")
endif()
if(NOT LAUNCHER_KEY_HEX MATCHES "^[0-9a-fA-F]+$")
  message(FATAL_ERROR "UPDATE_PUBLIC_KEY must be 64 hex digits")
endif()
string(LENGTH "${LAUNCHER_KEY_HEX}" _len)
if(NOT _len EQUAL 64)
  message(FATAL_ERROR "UPDATE_PUBLIC_KEY must be 64 hex digits")
endif()
configure_file(cmake/LauncherSettings.h.in ${CMAKE_BINARY_DIR}/generated/LauncherSettings.h @ONLY)

file(GLOB_RECURSE LAUNCHER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/launcher/*.cpp)
add_library(launcher_core STATIC ${LAUNCHER_SOURCES})
target_include_directories(launcher_core PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(launcher_core PUBLIC rt)

if(BUILD_TESTS)
  if(TARGET unit_launcher)
    target_link_libraries(unit_launcher PRIVATE launcher_core)
  endif()
  if(TARGET app_launcher)
    target_link_libraries(app_launcher PRIVATE launcher_core devserver_core)
  endif()
endif()
foreach(t fuzz_update_pack fuzz_update_xml)
  if(TARGET ${t})
    target_link_libraries(${t} PRIVATE launcher_core)
  endif()
endforeach()

# The game as the module the launcher loads: the game library's own objects and its
# entries, over the one shared runtime. The packaged archive ("asset.zip" beside the
# application directory's tree) carries the tree and the module, as a phone app ships them.
if(SHARED_CORE AND TARGET updatepack)
  add_library(GameMain MODULE $<TARGET_OBJECTS:game>)
  target_link_libraries(GameMain PRIVATE rt)
  set_target_properties(GameMain PROPERTIES PREFIX "" SUFFIX ".so" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  file(GLOB_RECURSE LAUNCHER_TREE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set(LAUNCHER_ARCHIVE ${APP_DIR}/asset.zip)
  add_custom_command(
    OUTPUT ${LAUNCHER_ARCHIVE}
    COMMAND updatepack packaged --tree ${APP_DIR}/bin-assets --module $<TARGET_FILE:GameMain> --out ${LAUNCHER_ARCHIVE}
    DEPENDS updatepack GameMain ${LAUNCHER_TREE_SOURCES}
    COMMENT "Packaging the development tree and the game module into ${LAUNCHER_ARCHIVE}"
    VERBATIM)
  add_custom_target(launcher_archive ALL DEPENDS ${LAUNCHER_ARCHIVE})
  include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
  needs_dev_tree(launcher_archive)
endif()

# The launcher's window from the first start to the game's login screen. Its own program,
# without the game library: the game in the process is the module the launcher loads.
if(BUILD_TESTS AND TARGET launcher_app AND TARGET GameMain)
  add_executable(window_launcher tests/launcher_window/LauncherWindowTest.cpp tests/support/TestMain.cpp
                                 tools/devserver/UpdateArea.cpp)
  target_include_directories(window_launcher PRIVATE tests tools)
  pkg_check_modules(LAUNCHER_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  target_link_libraries(window_launcher PRIVATE launcher_app GTest::gtest PkgConfig::LAUNCHER_HTTPLIB)
  add_dependencies(window_launcher launcher_archive)
  add_window_test(window_launcher_end_to_end window_launcher 900 "LAUNCHER_SHOTS=${CMAKE_BINARY_DIR}")
  # Its dialogs on a stage without a window run with the other tests.
  add_test(NAME LauncherView.AlertsAndProgressFromTheLayout COMMAND window_launcher --gtest_filter=LauncherView.*)
endif()
