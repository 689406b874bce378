#pragma once

namespace rw {
class TypeRegistry;
}

/// Makes the mission components known to scene files by name: drill, MissionZoneHandler, the load-count zones
/// game ... game4, ArrowHandler, repeattex, move, reposition, TrackScrollHooks, cranePosition, down1, active,
/// developroad, truckdown, TruckTrigger, level, mixing, start, the fail and win zones gameover, characterCollider,
/// gameoverTrigger, gamewin and level 4's level1. Also binds the load counters `game.i` ... `game4.i` and the
/// drill's `gamewin.speed` for the gameplay controller, which resets them at level start and end.
void registerMissionComponents(rw::TypeRegistry& types);
