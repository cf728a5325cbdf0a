# The screen framework's window test: the real client under xvfb-run, checked from
# screenshots of a layout screen, a dialog and a toast. Needs the development assets.
if(BUILD_TESTS AND TARGET app_screens_window)
  # Deferred: the asset and table targets are made in files included after this one.
  function(_screens_window_deps)
    foreach(dep dev_assets tables app_assets)
      if(TARGET ${dep})
        add_dependencies(app_screens_window ${dep})
      endif()
    endforeach()
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _screens_window_deps)
  find_program(XVFB_RUN_SCREENS xvfb-run)
  if(XVFB_RUN_SCREENS)
    add_test(NAME xvfb_screens
             COMMAND ${XVFB_RUN_SCREENS} -a -s "-screen 0 800x1400x24"
                     $<TARGET_FILE:app_screens_window> --gtest_also_run_disabled_tests)
    set_tests_properties(xvfb_screens PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 180
      RESOURCE_LOCK x_display)
  endif()
endif()
