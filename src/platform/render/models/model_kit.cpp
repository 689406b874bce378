/*
 * Small helpers that the model generators combine into part trees and clips. The matrices use
 * column vectors, so at(p) * rotY(d) turns first and then moves.
 */
#include "platform/render/models/model_kit.hpp"

namespace rw::models {

Mat4 at(Vec3 p) { return glm::translate(Mat4(1), p); }
Mat4 rotX(float d) { return glm::rotate(Mat4(1), glm::radians(d), Vec3(1, 0, 0)); }
Mat4 rotY(float d) { return glm::rotate(Mat4(1), glm::radians(d), Vec3(0, 1, 0)); }
Mat4 rotZ(float d) { return glm::rotate(Mat4(1), glm::radians(d), Vec3(0, 0, 1)); }

MeshPtr finish(MeshBuilder& b) { return std::make_shared<Mesh>(b.build()); }

// Scale, shadow casting and children keep their defaults; a generator changes them on the returned
// part.
ModelPart part(std::string name, Vec3 position, MeshPtr mesh, std::vector<std::string> materials, Vec3 euler) {
    ModelPart p;
    p.name = std::move(name);
    p.position = position;
    p.euler = euler;
    p.mesh = std::move(mesh);
    p.materials = std::move(materials);
    return p;
}

// With no mesh, applyPart gives the object a pose but no renderer.
ModelPart pivot(std::string name, Vec3 position, Vec3 euler) { return part(std::move(name), position, nullptr, {}, euler); }

AnimationTrack rotationTrack(std::string path, std::vector<VectorKey> keys) {
    AnimationTrack t;
    t.path = std::move(path);
    t.rotation = std::move(keys);
    return t;
}

}  // namespace rw::models
