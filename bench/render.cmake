# bench_render: frames per second and draw calls of the showroom, of a ~300-mesh scene and of the game's
# screens (menus, level selection, loading, level 1), 1280x720 offscreen.
add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/bench_render.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_render_screens.cpp)
target_link_libraries(bench_render PRIVATE rw_options rw_app benchmark::benchmark_main)

# render_showroom: content/scenes/showroom.yaml in a window (or offscreen) through the app's video loop.
add_executable(render_showroom ${CMAKE_CURRENT_LIST_DIR}/showroom_viewer.cpp)
target_link_libraries(render_showroom PRIVATE rw_options rw_app)
