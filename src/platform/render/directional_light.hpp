#pragma once
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace rw {

/// The sun: light travelling along its object's forward, a sky ambient, and shadows over the first
/// `shadowDistance` metres in front of the camera. The first active one lights the scene.
class DirectionalLight : public Component {
    RW_COMPONENT(DirectionalLight)
public:
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1.1f;
    Color ambient{0.42f, 0.47f, 0.55f, 1};
    bool shadows = true;
    float shadowDistance = 50;
    float shadowStrength = 0.8f;

    static void describe(TypeBuilder<DirectionalLight>& t) {
        t.field("color", &DirectionalLight::color);
        t.field("intensity", &DirectionalLight::intensity);
        t.field("ambient", &DirectionalLight::ambient);
        t.field("shadows", &DirectionalLight::shadows);
        t.field("shadowDistance", &DirectionalLight::shadowDistance);
        t.field("shadowStrength", &DirectionalLight::shadowStrength);
    }
};

/// Sky colours and distance fog; the first active one is used (a pleasant default without any).
class Environment : public Component {
    RW_COMPONENT(Environment)
public:
    Color skyTop{0.3f, 0.5f, 0.82f, 1};
    Color skyHorizon{0.75f, 0.84f, 0.92f, 1};
    Color ground{0.45f, 0.5f, 0.45f, 1};
    Color fogColor{0.75f, 0.84f, 0.92f, 1};
    float fogStart = 60;
    float fogEnd = 420;  ///< 0 turns fog off

    static void describe(TypeBuilder<Environment>& t) {
        t.field("skyTop", &Environment::skyTop);
        t.field("skyHorizon", &Environment::skyHorizon);
        t.field("ground", &Environment::ground);
        t.field("fogColor", &Environment::fogColor);
        t.field("fogStart", &Environment::fogStart);
        t.field("fogEnd", &Environment::fogEnd);
    }
};

}  // namespace rw
