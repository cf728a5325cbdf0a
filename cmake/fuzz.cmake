# Fuzz build: the libraries that hold the decoders carry the fuzzer's coverage
# instrumentation too, or the fuzzer sees only the targets' own few edges and stalls.
#
# Also runs as a script (cmake -P): LIBS names the libraries that must be instrumented.
if(CMAKE_SCRIPT_MODE_FILE)
  foreach(lib ${LIBS})
    execute_process(COMMAND nm -u ${lib} OUTPUT_VARIABLE undefined RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "cannot list the symbols of ${lib}")
    endif()
    if(NOT undefined MATCHES "__sanitizer_cov_trace_cmp")
      message(FATAL_ERROR "${lib} is not built with the fuzzer's instrumentation")
    endif()
  endforeach()
  return()
endif()

if(NOT FUZZ)
  return()
endif()

foreach(lib rt game)
  target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link)
endforeach()
if(BUILD_TESTS)
  add_test(NAME fuzz_libraries_instrumented
    COMMAND ${CMAKE_COMMAND} "-DLIBS=$<TARGET_FILE:rt>;$<TARGET_FILE:game>" -P ${CMAKE_CURRENT_LIST_FILE})
endif()
