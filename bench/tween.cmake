add_executable(bench_tween ${CMAKE_CURRENT_LIST_DIR}/bench_tween.cpp)
target_link_libraries(bench_tween PRIVATE rw_options rw_tween benchmark::benchmark_main)
