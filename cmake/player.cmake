# The login-sync benchmark builds the recorded sync of the scripted peers into its program
# (the test support library is not part of a benchmark-only build).
if(TARGET bench_player_sync)
  target_sources(bench_player_sync PRIVATE ${CMAKE_SOURCE_DIR}/tests/peer/LoginSync.cpp)
endif()
