# The smelting and treasure screens in a real window under xvfb-run, on the in-process
# development server; the shots are kept in the build folder's forge_shots. Needs the
# development tree and xdotool.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
find_program(XDOTOOL xdotool)
if(BUILD_TESTS AND TARGET app_forge)
  needs_dev_tree(app_forge)
endif()
if(BUILD_TESTS AND DEV_CONSOLE AND TARGET app_forge_window AND XDOTOOL)
  needs_dev_tree(app_forge_window)
  add_window_test(xvfb_forge app_forge_window 300 "FORGE_SHOT_DIR=${CMAKE_BINARY_DIR}/forge_shots")
endif()
if(TARGET bench_smelt)
  needs_dev_tree(bench_smelt)
endif()
