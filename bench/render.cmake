# bench_render: frames per second and draw calls of the showroom, of a ~300-mesh scene and of the game's
# screens (menus, level selection, loading, level 1), 1280x720 offscreen.
add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/bench_render.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_render_screens.cpp
  ${CMAKE_SOURCE_DIR}/src/app/engine_setup.cpp)
target_link_libraries(bench_render PRIVATE rw_options rw_render rw_content rw_core rw_store rw_tween rw_audio rw_device
  rw_game_state rw_game_audio rw_ads rw_game_ads rw_physics rw_vehicle rw_sprites rw_ui rw_input rw_game_gameplay
  rw_game_missions rw_game_frontend rw_game_art benchmark::benchmark_main)

# render_showroom: content/scenes/showroom.yaml in a window (or offscreen) through the app's video loop.
add_executable(render_showroom ${CMAKE_CURRENT_LIST_DIR}/showroom_viewer.cpp ${CMAKE_SOURCE_DIR}/src/app/video_loop.cpp)
target_link_libraries(render_showroom PRIVATE rw_options rw_render rw_input rw_content rw_game_art)
