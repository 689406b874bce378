#pragma once

namespace rw {
class TypeRegistry;
}

/// Makes the mission components known to scene files by name: drill, MissionZoneHandler, the load-count zones
/// game ... game4, ArrowHandler, repeattex, move, reposition, TrackScrollHooks, cranePosition, down1, active,
/// developroad, truckdown, TruckTrigger, level, mixing, start. Also binds the load counters
/// `game.i` ... `game4.i` for the gameplay controller, which resets them at their level's start.
void registerMissionComponents(rw::TypeRegistry& types);
