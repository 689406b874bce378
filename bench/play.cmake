# bench_play: the play scene headless, set up by the game's own engine setup and fed as the headless loop does.
add_executable(bench_play ${CMAKE_CURRENT_LIST_DIR}/bench_play.cpp)
target_link_libraries(bench_play PRIVATE rw_options rw_app benchmark::benchmark_main)
