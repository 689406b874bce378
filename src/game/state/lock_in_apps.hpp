#pragma once
#include "platform/core/component.hpp"

/// Writes the level locks of the very first run (level 1 open, 2 to 8 locked) at its first frame, once per
/// installation: the first-run key keeps every later start from locking levels the player has opened.
class LockInApps : public rw::Component {
    RW_COMPONENT(LockInApps)

public:
    static void describe(rw::TypeBuilder<LockInApps>&) {}
    void start() override;
};
