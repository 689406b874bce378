#pragma once
// Level 2's cutting stage, on the cutter "cutt" and enabled once the cutter has met its load: when the cutter is
// lowered the buttons go and, 4 s later, the machine is put back, the flatbed is let go past the stop and its
// next stop (`down1`) is armed.
#include "platform/core/component.hpp"

// The class bears the name the scene knows it by; a member called `start` would be its constructor, so the
// first-frame step runs from the first update instead of overriding Component::start.
class start : public rw::Component {
    RW_COMPONENT(start)
public:
    static void describe(rw::TypeBuilder<start>& t);

    bool check = false;    ///< 4 s have passed since the cutter was seen lowered
    rw::ObjectRef arrow;   ///< the cutting stage's guidance
    rw::ObjectRef arrow1;  ///< the next stage's guidance

    void update() override;
    void wait() { check = true; }

private:
    void finishCut();
    bool m_firstFrameDone = false;
};
