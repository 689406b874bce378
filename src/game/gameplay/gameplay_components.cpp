/*
 * Fills one type registry with the play scene's component types, then the cutscene clips and the
 * game's art. A component type left out here does not become known to scene files through this
 * call.
 */
#include "game/gameplay/gameplay_components.hpp"

#include "game/art/game_art.hpp"
#include "platform/sprites/sprite_library.hpp"
#include "game/gameplay/banner_over_dialogs.hpp"

#include "game/gameplay/close_up_lens.hpp"
#include "game/gameplay/cutscene_clips.hpp"
#include "game/gameplay/dialog_captions.hpp"
#include "game/gameplay/face_camera.hpp"
#include "game/gameplay/game_controller.hpp"
#include "game/gameplay/hud_keys.hpp"
#include "game/gameplay/mission_briefing.hpp"
#include "game/gameplay/player_driver.hpp"
#include "game/gameplay/speed_readout.hpp"
#include "game/gameplay/time_handler.hpp"

void registerGameplayComponents(rw::TypeRegistry& types) {
    types.add<GameController>();
    types.add<BannerOverDialogs>();
    types.add<MissionBriefing>();
    types.add<GameOverReason>();
    types.add<TimeLeftCaption>();
    types.add<FaceCamera>();
    types.add<CloseUpLens>();
    types.add<TimeHandler>();
    types.add<PlayerDriver>();
    types.add<SpeedReadout>();
    types.add<HudKeys>();
    // Clips are content of the animation library, not a component type, so a function that adds
    // them is passed instead.
    types.addContent<rw::AnimationLibrary>(CutsceneClips::add);
    gameart::registerGameArt(types);
}
