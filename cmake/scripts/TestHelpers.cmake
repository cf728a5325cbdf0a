# Helpers of the area files' test declarations.
include_guard(GLOBAL)

# Tests that need a display are named NeedsDisplay_*: the plain entries of a test program
# leave them out (NEEDS_DISPLAY_TESTS), and a window test runs just them.
set(NEEDS_DISPLAY_TESTS "*.NeedsDisplay_*")
# A window test: the test program's NeedsDisplay_ tests under xvfb-run on an 800x1400 screen,
# labelled needs_display (ctest -L needs_display).
# One at a time (xvfb-run -a can give two that start together one display); system
# libraries (X, D-Bus, GL) keep allocations for the process's life, so no leak check.
# Extra arguments are more environment entries.
function(add_window_test name target timeout)
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    return()
  endif()
  add_test(NAME ${name}
           COMMAND ${XVFB_RUN} -a -s "-screen 0 800x1400x24"
                   $<TARGET_FILE:${target}> --gtest_filter=${NEEDS_DISPLAY_TESTS})
  set(env "ASAN_OPTIONS=detect_leaks=0" ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${timeout} RESOURCE_LOCK x_display
                       LABELS needs_display)
endfunction()

# A test program that builds screens from the development tree of the application
# directory. Deferred: the asset and table targets are made in area files included later.
function(_dev_tree_deps target)
  foreach(dep dev_assets tables app_assets)
    if(TARGET ${dep})
      add_dependencies(${target} ${dep})
    endif()
  endforeach()
endfunction()
function(needs_dev_tree target)
  # EVAL, so the name is put into the call now, not looked up when it runs.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _dev_tree_deps [[${target}]])")
endfunction()
