/*
 * Turns the component's height grid into a heightfield description. Each shapeDesc call copies the
 * heights into fresh shared data, so editing the fields later does not alter a description already
 * handed out.
 */
#include "platform/physics/terrain_collider.hpp"

namespace rw {

void TerrainCollider::describe(TypeBuilder<TerrainCollider>& t) {
    describeCommon(t);
    t.field("columns", &TerrainCollider::columns);
    t.field("rows", &TerrainCollider::rows);
    t.field("size", &TerrainCollider::size);
    t.field("heights", &TerrainCollider::heights);
}

// The counts are not checked here; a mismatch with the number of heights is refused when the shape
// is built.
void TerrainCollider::setHeights(int columnCount, int rowCount, std::vector<float> values) {
    columns = columnCount;
    rows = rowCount;
    heights = std::move(values);
    rebuild();
}

ShapeDesc TerrainCollider::shapeDesc() const {
    auto data = std::make_shared<HeightfieldData>();
    data->columns = columns;
    data->rows = rows;
    data->width = size.x;
    data->depth = size.z;
    data->heights.reserve(heights.size());
    // With size.y at 20, a stored 0.5 becomes 10.
    for (float h : heights) data->heights.push_back(h * size.y);
    ShapeDesc d;
    d.kind = ShapeKind::Heightfield;
    d.terrain = std::move(data);
    return d;
}

}  // namespace rw
