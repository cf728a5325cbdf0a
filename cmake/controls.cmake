# The controls demo window test: a real window on a virtual X screen, checked from a
# screenshot. Disabled in plain runs of app_controls_window; run here under xvfb-run.
if(BUILD_TESTS AND TARGET app_controls_window)
  find_program(XVFB_RUN_CONTROLS xvfb-run)
  if(XVFB_RUN_CONTROLS)
    add_test(NAME xvfb_controls_demo
             COMMAND ${XVFB_RUN_CONTROLS} -a -s "-screen 0 800x1400x24"
                     $<TARGET_FILE:app_controls_window> --gtest_also_run_disabled_tests)
    # System libraries (X, GL) keep allocations for the process's life.
    set_tests_properties(xvfb_controls_demo PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 120
      RESOURCE_LOCK x_display)
  endif()
endif()
