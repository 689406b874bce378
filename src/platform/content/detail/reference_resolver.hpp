#pragma once
// Object references by path, resolved once every object of the scene is known.
//   "Name"            a root of that name, else the one object of that name anywhere
//   "Root/Child/Leaf" the object at that path from a root
// A reference written inside a prefab first searches its own instance ("Wheel" or "Axle/Wheel" below the
// instance root), so several copies of one prefab each find their own parts.
#include <string>
#include <vector>

#include "platform/content/detail/scene_def.hpp"

namespace rw::content {

/// An object in creation order: parents before children.
struct FlatObject {
    ObjectDef* def = nullptr;
    int parent = -1;
    std::string path;  ///< "Root/Child"
};

/// Lays the scene's objects out in creation order and sets every reference's target; a ContentError for a
/// path that names no object or more than one.
std::vector<FlatObject> resolveReferences(SceneDef& def);

}  // namespace rw::content
