/*
 * Hands the mission component classes to the type registry and then binds six static variables to
 * text keys. The two halves belong together for the load-count zones, whose classes are registered
 * first and whose counters are bound at the end.
 */
#include "game/missions/mission_components.hpp"

#include "game/gameplay/class_wide_values.hpp"
#include "game/missions/active.hpp"
#include "game/missions/capsule_man_controller.hpp"
#include "game/missions/arrow_handler.hpp"
#include "game/missions/chained_drill_point.hpp"
#include "game/missions/character_collider.hpp"
#include "game/missions/crane_position.hpp"
#include "game/missions/developroad.hpp"
#include "game/missions/arm_button_zone.hpp"
#include "game/missions/down1.hpp"
#include "game/missions/drill.hpp"
#include "game/missions/gameover.hpp"
#include "game/missions/gameover_trigger.hpp"
#include "game/missions/gamewin.hpp"
#include "game/missions/hint_arrows.hpp"
#include "game/missions/idle_components.hpp"
#include "game/missions/banner_pause.hpp"
#include "game/missions/level.hpp"
#include "game/missions/level1.hpp"
#include "game/missions/load_count_zone.hpp"
#include "game/missions/mixing.hpp"
#include "game/missions/mission_zone_handler.hpp"
#include "game/missions/move.hpp"
#include "game/missions/repeattex.hpp"
#include "game/missions/reposition.hpp"
#include "game/missions/spinners.hpp"
#include "game/missions/start.hpp"
#include "game/missions/tag_scrript.hpp"
#include "game/missions/track_scroll_hooks.hpp"
#include "game/missions/truck_trigger.hpp"
#include "game/missions/truckdown.hpp"

void registerMissionComponents(rw::TypeRegistry& types) {
    // A class named here must be declared by one of the headers above; some headers bring several,
    // as load_count_zone.hpp does with game ... game4.
    types.add<drill>();
    // The chained drilling points, chain by chain
    types.add<drill2>();
    types.add<drill3>();
    types.add<drill4>();
    types.add<drill5>();
    // The order is that of the chains and not of the numbers: drill7 stands before drill6, and
    // further down drill12 before drill11.
    types.add<drill7>();
    types.add<drill6>();
    types.add<drill8>();
    types.add<drill9>();
    types.add<drill10>();
    types.add<drill12>();
    types.add<drill11>();
    types.add<drill13>();
    types.add<drill14>();
    types.add<drill15>();
    types.add<MissionZoneHandler>();
    // The shared base LoadCountZone is not added, because its rule() and count() are pure virtual
    // and it cannot be instantiated. A further zone class needs its own line here and, for its
    // counter, a binding at the end of this function.
    types.add<game>();
    types.add<game1>();
    types.add<game2>();
    types.add<game3>();
    types.add<game4>();
    types.add<ArrowHandler>();
    types.add<repeattex>();
    types.add<move>();
    types.add<reposition>();
    types.add<TrackScrollHooks>();
    types.add<cranePosition>();
    types.add<down1>();
    types.add<ArmButtonZone>();
    types.add<active>();
    types.add<developroad>();
    types.add<truckdown>();
    types.add<TruckTrigger>();
    types.add<level>();
    types.add<mixing>();
    types.add<start>();
    // The fail and win zones and level 4's knock-off targets
    types.add<gameover>();
    types.add<characterCollider>();
    types.add<gameoverTrigger>();
    types.add<gamewin>();
    types.add<level1>();
    types.add<BannerPause>();
    // Hint arrows, spinning parts, the walking character, the label pop-up and the components without effect
    types.add<pointArrow>();
    types.add<arrowPointLeft>();
    types.add<arrowPointRight>();
    types.add<LoopRotate>();
    types.add<Rotation>();
    types.add<StopRotation>();
    types.add<TyreRotation>();
    types.add<CapsuleManController>();
    types.add<tagScrript>();
    types.add<Testscript>();
    types.add<CamManager>();
    types.add<CamsHandler>();
    types.add<LevelHandler>();
    // Each key joins class and member with a dot, so "game1.i" goes with game1::i. The key is
    // plain text that the compiler does not compare with the pointer beside it, so both halves of
    // a line must be changed together. The addresses are those of static members and stay valid
    // for the whole run.
    ClassWideValues::bind("gamewin.speed", &gamewin::speed);
    // Binds the counter alone. The flags that tell which names were counted are held by each zone
    // object and are not reached through this key.
    ClassWideValues::bind("game.i", &game::i);
    ClassWideValues::bind("game1.i", &game1::i);
    ClassWideValues::bind("game2.i", &game2::i);
    ClassWideValues::bind("game3.i", &game3::i);
    ClassWideValues::bind("game4.i", &game4::i);
}
