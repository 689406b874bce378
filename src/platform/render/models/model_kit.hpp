#pragma once
// Shared pieces of the model generators: part helpers, wheels, truck cabs and chassis.
#include <string>
#include <vector>

#include "platform/render/mesh_builder.hpp"
#include "platform/render/model.hpp"

namespace rw::models {

Mat4 at(Vec3 p);
Mat4 rotX(float degrees);
Mat4 rotY(float degrees);
Mat4 rotZ(float degrees);

/// Builds the mesh; the model library adds every part's mesh to the engine's mesh library under its name.
MeshPtr finish(MeshBuilder& b);
ModelPart part(std::string name, Vec3 position, MeshPtr mesh, std::vector<std::string> materials, Vec3 euler = Vec3(0));
ModelPart pivot(std::string name, Vec3 position, Vec3 euler = Vec3(0));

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
MeshPtr wheelMesh(const std::string& model, float radius, float width, bool left);
/// Adds parts "wheel_fl", "wheel_fr" for the first axle, then "wheel_rl"/"wheel_rr", "wheel_rl2"/"wheel_rr2", ...
void addWheels(ModelPart& root, const std::string& model, const WheelLayout& wheels);

/// A truck cab whose front face is at z = `front`, on a frame at height `floor`; width along x.
void truckCab(MeshBuilder& b, float front, float floor, float width);
/// Frame rails, mudguards over the axles, fuel tank, rear lights, from z = rear to z = front.
void truckChassis(MeshBuilder& b, float rear, float front, float height, const WheelLayout& wheels);

}  // namespace rw::models
