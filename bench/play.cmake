# bench_play: the play scene headless, set up by the game's own engine setup and fed as the headless loop does.
add_executable(bench_play ${CMAKE_CURRENT_LIST_DIR}/bench_play.cpp ${CMAKE_SOURCE_DIR}/src/app/engine_setup.cpp
  ${CMAKE_SOURCE_DIR}/src/app/screen_bridge.cpp ${CMAKE_SOURCE_DIR}/src/app/input_script.cpp)
target_link_libraries(bench_play PRIVATE rw_options rw_core rw_content rw_store rw_tween rw_audio rw_device
  rw_game_state rw_game_audio rw_ads rw_game_ads rw_physics rw_vehicle rw_sprites rw_ui rw_render rw_input
  rw_game_gameplay rw_game_missions rw_game_frontend benchmark::benchmark_main)
