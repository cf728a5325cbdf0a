# The client's window test: the real start-up in a real window on a virtual X screen,
# checked from a screenshot. Disabled in plain runs of app_xvfb; run here under xvfb-run.
if(BUILD_TESTS AND TARGET app_xvfb)
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME xvfb_loading_bar
             COMMAND ${XVFB_RUN} -a -s "-screen 0 800x1400x24"
                     $<TARGET_FILE:app_xvfb> --gtest_also_run_disabled_tests)
    # The storage directory goes into the build tree; system libraries (X, D-Bus, GL)
    # keep allocations for the process's life, which the leak checker would report.
    set_tests_properties(xvfb_loading_bar PROPERTIES
      ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/xvfb-data;ASAN_OPTIONS=detect_leaks=0"
      TIMEOUT 120
      # One window test at a time: xvfb-run -a can give two that start together one display.
      RESOURCE_LOCK x_display)
  endif()
endif()
