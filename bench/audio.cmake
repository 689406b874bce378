add_executable(bench_audio ${CMAKE_CURRENT_SOURCE_DIR}/audio_mix_bench.cpp)
target_link_libraries(bench_audio PRIVATE rw_audio benchmark::benchmark_main)
