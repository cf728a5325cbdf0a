# The sound window test: the real client over the development tree (assets.cmake makes
# app_sound_window wait for it) in a window under xvfb-run.
if(BUILD_TESTS AND TARGET app_sound_window)
  find_program(XVFB_RUN_SOUND xvfb-run)
  if(XVFB_RUN_SOUND)
    add_test(NAME xvfb_sound
             COMMAND ${XVFB_RUN_SOUND} -a -s "-screen 0 800x1400x24"
                     $<TARGET_FILE:app_sound_window> --gtest_also_run_disabled_tests)
    # No audio driver: the client falls back to the silent output, whose record the test
    # reads, whatever sound devices the machine has.
    set_tests_properties(xvfb_sound PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;SDL_AUDIODRIVER=none" TIMEOUT 180
      RESOURCE_LOCK x_display)
  endif()
endif()
