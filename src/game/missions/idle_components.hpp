#pragma once
// Components a scene may carry that do not change play: a test animator switch, a camera-change counter that
// nothing reads, and two empty handlers. They are registered so scenes holding them load.
#include "platform/core/component.hpp"
#include "platform/core/weak.hpp"
#include "platform/render/animator.hpp"

/// Clears its animator's "Runing" flag at its first frame.
class Testscript : public rw::Component {
    RW_COMPONENT(Testscript)
public:
    static void describe(rw::TypeBuilder<Testscript>& t);

    rw::Weak<rw::Animator> anim;  ///< the own animator, taken at the first frame
    int counter = 0;

    void start() override;
    void animation() {}
};

/// Counts presses of the C key round 0, 1, 2.
class CamManager : public rw::Component {
    RW_COMPONENT(CamManager)
public:
    static void describe(rw::TypeBuilder<CamManager>& t);

    static constexpr int kCameras = 3;

    float dist = 10;
    int cameraChangeCount = 0;
    rw::ObjectRef target;

    void update() override;
};

class CamsHandler : public rw::Component {
    RW_COMPONENT(CamsHandler)
public:
    static void describe(rw::TypeBuilder<CamsHandler>&) {}
};

class LevelHandler : public rw::Component {
    RW_COMPONENT(LevelHandler)
public:
    static void describe(rw::TypeBuilder<LevelHandler>&) {}
};
