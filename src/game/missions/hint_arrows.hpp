#pragma once
// Hint arrows that bob to and fro along one local axis, a second each way, for as long as they exist.
// `pointArrow` bobs the scene object "Arrow4" up and down, asking again every frame (the tweening library
// ignores a request identical to a running one, so the bob carries on undisturbed); `arrowPointLeft` and
// `arrowPointRight` bob their own object sideways from their first frame.
#include "platform/core/component.hpp"

class pointArrow : public rw::Component {
    RW_COMPONENT(pointArrow)
public:
    static void describe(rw::TypeBuilder<pointArrow>&) {}

    static constexpr const char* kArrow = "Arrow4";
    static constexpr float kY = 0.1f;  ///< local height the arrow bobs up to

    void update() override;

private:
    bool m_reportedNoArrow = false;
};

class arrowPointLeft : public rw::Component {
    RW_COMPONENT(arrowPointLeft)
public:
    static void describe(rw::TypeBuilder<arrowPointLeft>&) {}

    static constexpr float kX = -4.8f;  ///< local x the arrow bobs to

    void start() override;
};

class arrowPointRight : public rw::Component {
    RW_COMPONENT(arrowPointRight)
public:
    static void describe(rw::TypeBuilder<arrowPointRight>&) {}

    static constexpr float kX = 0.5f;  ///< local x the arrow bobs to

    void start() override;
};
