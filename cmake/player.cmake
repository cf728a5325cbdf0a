# The login-sync benchmark replays the development server's recorded sync, so it links the
# server's library (the test support library is not part of a benchmark-only build).
if(TARGET bench_player_sync)
  target_link_libraries(bench_player_sync PRIVATE devserver_core)
endif()
