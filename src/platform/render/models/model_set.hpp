#pragma once
// The stock model generators (a worker, scenery and road props, terrain); model_library.cpp lists them by name.
#include "platform/render/model.hpp"

namespace rw::models {

Model makeWorker();
Model makeRock(const char* name, Vec3 radii, uint32_t seed);
Model makeRoadPiece();
Model makeRoadSlab();
Model makeCone();
Model makeBarrier();
Model makeTree();
Model makePine();
Model makeArrow(const char* name, bool pointDown);
Model makeTerrain();
/// The terrain's ground at (x, z) of its own, in metres over its origin: flat in the middle, hills towards the edges
/// (300 m square); what stands on it is placed by it.
float terrainHeight(float x, float z);

}  // namespace rw::models
