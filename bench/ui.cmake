# The 2D toolkits: one frame of the lab scene laid out and drawn, and the game's art rasterised.
add_executable(bench_ui ${CMAKE_CURRENT_LIST_DIR}/ui_bench.cpp)
target_link_libraries(bench_ui PRIVATE rw_options rw_ui rw_sprites rw_content benchmark::benchmark_main)
