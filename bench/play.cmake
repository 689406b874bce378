add_executable(bench_play ${CMAKE_CURRENT_LIST_DIR}/bench_play.cpp)
target_link_libraries(bench_play PRIVATE rw_options rw_game_gameplay rw_game_missions rw_game_frontend rw_content rw_game_state
  benchmark::benchmark_main)
