# The development server lives with the scripted test peers (tests/peer), which the app
# tests also use; the tool adds those sources to its own program.
if(TARGET devserver)
  target_sources(devserver PRIVATE ${CMAKE_SOURCE_DIR}/tests/peer/DevServer.cpp ${CMAKE_SOURCE_DIR}/tests/peer/LoginSync.cpp)
  target_include_directories(devserver PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
