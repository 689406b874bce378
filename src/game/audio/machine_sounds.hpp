#pragma once
// Which sound each moving part of the machines makes, and fitting it to the part when the game first moves it:
// the parts come from the machines' models, so the scene files cannot give them their sources.
#include <string_view>

namespace rw {
class GameObject;
}

namespace machine_sounds {

/// The clip for a part by its name: the cutter "cutt" cuts, the drum "Mixer" churns, the cement "Sand ..." pours,
/// and every other arm, boom, swing and chute is hydraulic.
const char* clipFor(std::string_view part);
/// Gives the part a spatial looping source of its clip and a MotionSound that plays it while the part moves
/// (once; later calls change nothing).
void fit(rw::GameObject& part);
/// The load sliding off as a tipper body tips: a one-shot from a spatial source on the body's child "tipping",
/// made on first use. Tipping again while it sounds starts it anew, the old one fading out.
void tip(rw::GameObject& body);

}  // namespace machine_sounds
