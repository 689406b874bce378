#pragma once
#include "platform/core/component.hpp"

namespace rw {

/// Put on each camera the player may look through: spatial sound is heard from this object's place, with its
/// +x axis as the right ear. Of those active in a frame, the one of highest "priority" is heard (give it the
/// camera's depth: the camera drawn last is the one the player sees).
class AudioListener : public Component {
    RW_COMPONENT(AudioListener)
public:
    static void describe(TypeBuilder<AudioListener>& t);

    int priority = 0;

    void onEnable() override { placeListener(); }
    void lateUpdate() override { placeListener(); }

private:
    void placeListener();
};

}  // namespace rw
