#pragma once
// Decorative parts that spin, in scaled game time so they stand still while the game is paused (time scale 0):
// - `TyreRotation` and `StopRotation` turn their object about its own x or y axis at 180 degrees a second;
// - `LoopRotate` turns its object down to -1080 degrees about z at 45 degrees a second, over and over;
// - `Rotation` nudges its object 5 degrees about its own z, then winds it down to -15000 degrees at 20 degrees
//   a second, once (about 750 s).
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

/// Turns its object about one of its own axes at a fixed rate, every frame.
class SteadySpin : public rw::Component {
public:
    static constexpr float kDegreesPerSecond = 180;
    void update() override;

protected:
    explicit SteadySpin(rw::Vec3 axis) : m_axis(axis) {}

private:
    rw::Vec3 m_axis;
};

class TyreRotation : public SteadySpin {
    RW_COMPONENT(TyreRotation)
public:
    static void describe(rw::TypeBuilder<TyreRotation>&) {}
    TyreRotation() : SteadySpin({1, 0, 0}) {}
};

class StopRotation : public SteadySpin {
    RW_COMPONENT(StopRotation)
public:
    static void describe(rw::TypeBuilder<StopRotation>&) {}
    StopRotation() : SteadySpin({0, 1, 0}) {}
};

class LoopRotate : public rw::Component {
    RW_COMPONENT(LoopRotate)
public:
    static void describe(rw::TypeBuilder<LoopRotate>&) {}

    static constexpr float kZ = -1080;
    static constexpr float kDegreesPerSecond = 45;

    void start() override;
};

class Rotation : public rw::Component {
    RW_COMPONENT(Rotation)
public:
    static void describe(rw::TypeBuilder<Rotation>&) {}

    static constexpr float kNudge = 5;  ///< degrees about the own z axis before the wind-down
    static constexpr float kZ = -15000;
    static constexpr float kDegreesPerSecond = 20;

    void start() override;
};
