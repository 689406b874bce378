#pragma once
#include <string>

#include "platform/core/component.hpp"

/// The level's countdown: advances the game state record's minutes, seconds and hundredths every frame while
/// the countdown runs, raises the expiry flag at zero and writes "m:s:h" into the HUD text "TimerText".
class TimeHandler : public rw::Component {
    RW_COMPONENT(TimeHandler)

public:
    static void describe(rw::TypeBuilder<TimeHandler>& t);

    /// The HUD text object, looked up at the first frame.
    rw::ObjectRef timer;

    void start() override;
    void update() override;

    /// "m:s:h": whole minutes and seconds as floats print (2, 45), hundredths truncated towards zero; a part
    /// below zero reads 0.
    static std::string format(float minutes, float seconds, float hundredths);
};
