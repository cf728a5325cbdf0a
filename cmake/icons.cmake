# The icon, card and information pop-up tests build from the development tree; the window
# test looks at them in a real window.
include(${CMAKE_SOURCE_DIR}/cmake/scripts/TestHelpers.cmake)
if(TARGET app_icons)
  needs_dev_tree(app_icons)
endif()
if(BUILD_TESTS AND TARGET app_icons_window)
  needs_dev_tree(app_icons_window)
  add_window_test(xvfb_icons app_icons_window 180)
endif()
if(TARGET bench_icons)
  needs_dev_tree(bench_icons)
endif()
# A see-through frame must leave an inside: a ring as wide as half the texture is refused.
if(BUILD_TESTS AND TARGET atlasgen)
  add_test(NAME atlasgen_refuses_a_frame_without_an_inside
           COMMAND atlasgen --out-dir ${CMAKE_CURRENT_BINARY_DIR}/atlasgen_refused
                   ${CMAKE_SOURCE_DIR}/tests/tools/atlasgen_frame_too_wide.json)
  set_tests_properties(atlasgen_refuses_a_frame_without_an_inside PROPERTIES
    PASS_REGULAR_EXPRESSION "frame narrower than half its size")
endif()
