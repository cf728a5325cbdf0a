# The development server is built from tools/devserver; the app tests that play against it
# link its library rather than compiling its sources again.
if(TARGET testsupport)
  target_link_libraries(testsupport PUBLIC devserver_core)
endif()
# The server's frame and message handling over arbitrary bytes (tests/fuzz/devserver.cpp),
# and its player files (tests/fuzz/player_file.cpp).
foreach(t fuzz_devserver fuzz_player_file)
  if(TARGET ${t})
    target_link_libraries(${t} PRIVATE devserver_core)
  endif()
endforeach()
