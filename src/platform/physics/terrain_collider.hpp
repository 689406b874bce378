#pragma once
#include <vector>

#include "platform/physics/collider.hpp"

namespace rw {

/// Ground from a height grid. The grid's first sample sits at the object's origin; it spans `size.x` along
/// x and `size.z` along z, and every height is multiplied by `size.y`. Terrain is always static.
class TerrainCollider : public Collider {
    RW_COMPONENT(TerrainCollider)
public:
    static void describe(TypeBuilder<TerrainCollider>& t);
    int columns = 0;            ///< samples along x
    int rows = 0;               ///< samples along z
    Vec3 size{100, 1, 100};
    std::vector<float> heights;  ///< rows x columns, row after row

    /// Sets the grid; takes effect at once when the collider is in the world.
    void setHeights(int columnCount, int rowCount, std::vector<float> values);
    ShapeDesc shapeDesc() const override;
};

}  // namespace rw
