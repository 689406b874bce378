# Scene file loading: parse, check and instantiate.
add_executable(bench_content ${CMAKE_CURRENT_LIST_DIR}/content_bench.cpp)
target_link_libraries(bench_content PRIVATE rw_options rw_content benchmark::benchmark_main)
