#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace rw {

/// Builds a generated model's parts under its object when it wakes: `ModelInstance: {model: worker}`.
/// The object itself takes the root part's mesh and keeps the pose the scene gave it; parts the scene already
/// declared as children (same names) are reused, so they may carry their own components.
/// `paint` recolours every material whose name starts with "paint" (alpha 0 keeps the model's colours).
class ModelInstance : public Component {
    RW_COMPONENT(ModelInstance)
public:
    std::string model;
    Color paint{0, 0, 0, 0};

    static void describe(TypeBuilder<ModelInstance>& t);
    void awake() override;
};

}  // namespace rw
