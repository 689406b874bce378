#pragma once
// Level 4's knock-off targets, on the road truck: a solid bump into a target tagged "1" ... "4" knocks that
// target's box group off (it goes).
#include "platform/core/component.hpp"

class level1 : public rw::Component {
    RW_COMPONENT(level1)
public:
    static void describe(rw::TypeBuilder<level1>& t);

    rw::ObjectRef boxes, boxes1, boxes2, boxes3;  ///< knocked off by the targets tagged "1", "2", "3", "4"
    int i = 0;                                    ///< groups knocked off

    void onCollisionEnter(const rw::Contact& contact) override;
};
