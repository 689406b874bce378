#pragma once
// Pieces the game's vehicles share: wheels, truck cabs and chassis, the trucks' material slots.
#include <string>
#include <vector>

#include "platform/render/models/model_kit.hpp"

namespace gameart::models {

/// Material slots shared by the truck bodies.
enum TruckSlot { Paint = 0, Glass, Chrome, Head, Tail, Black, Dark, Deck };
std::vector<std::string> truckMaterials(const std::string& paint, const std::string& deck = "wood");

struct WheelLayout {
    float radius = 0.55f;
    float width = 0.42f;
    float halfTrack = 1.02f;     ///< wheel centre distance from the middle
    std::vector<float> axlesZ;   ///< axle positions along the body, front first
};
/// Wheel mesh "<model>/wheel_right" (hub facing +x) or "<model>/wheel_left" (hub facing -x), axle along x;
/// slots rubber, rim, hub. Each side has its own mesh, so every wheel rests at the identity rotation and a
/// vehicle controller may set steering and spin without knowing the side.
rw::MeshPtr wheelMesh(const std::string& model, float radius, float width, bool left);
/// Adds parts "wheel_fl", "wheel_fr" for the first axle, then "wheel_rl"/"wheel_rr", "wheel_rl2"/"wheel_rr2", ...
void addWheels(rw::ModelPart& root, const std::string& model, const WheelLayout& wheels);

/// A truck cab whose front face is at z = `front`, on a frame at height `floor`; width along x.
void truckCab(rw::MeshBuilder& b, float front, float floor, float width);
/// Frame rails, mudguards over the axles, fuel tank, rear lights, from z = rear to z = front.
void truckChassis(rw::MeshBuilder& b, float rear, float front, float height, const WheelLayout& wheels);

}  // namespace gameart::models
