# The development server is built from tools/devserver; the app tests that play against it
# link its library rather than compiling its sources again.
if(TARGET testsupport)
  target_link_libraries(testsupport PUBLIC devserver_core)
endif()
# The server's frame and message handling over arbitrary bytes (tests/fuzz/devserver.cpp).
if(TARGET fuzz_devserver)
  target_link_libraries(fuzz_devserver PRIVATE devserver_core)
endif()
