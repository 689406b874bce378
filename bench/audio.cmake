add_executable(bench_audio ${CMAKE_CURRENT_SOURCE_DIR}/audio_mix_bench.cpp)
target_link_libraries(bench_audio PRIVATE rw_audio benchmark::benchmark_main)

# Not a benchmark: reads a recording of a played level and reports where the hydraulics are heard.
add_executable(sound_recording_report ${CMAKE_CURRENT_SOURCE_DIR}/sound_recording_report.cpp)
target_link_libraries(sound_recording_report PRIVATE rw_game_audio)
