#pragma once
#include "platform/core/component.hpp"

namespace rw {

/// Put on the camera the player looks through: spatial sound is heard from this object's place, with its +x
/// axis as the right ear. When several are active, the last one to move speaks for the listener.
class AudioListener : public Component {
    RW_COMPONENT(AudioListener)
public:
    static void describe(TypeBuilder<AudioListener>& t);

    void onEnable() override { placeListener(); }
    void lateUpdate() override { placeListener(); }

private:
    void placeListener();
};

}  // namespace rw
