# bench_render: frames per second and draw calls of the showroom and of a ~300-mesh scene, 1280x720 offscreen.
add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/bench_render.cpp)
target_link_libraries(bench_render PRIVATE rw_options rw_render rw_content benchmark::benchmark_main)

# render_showroom: content/scenes/showroom.yaml in a window (or offscreen) through the app's video loop.
add_executable(render_showroom ${CMAKE_CURRENT_LIST_DIR}/showroom_viewer.cpp ${CMAKE_SOURCE_DIR}/src/app/video_loop.cpp)
target_link_libraries(render_showroom PRIVATE rw_options rw_render rw_input rw_content)
