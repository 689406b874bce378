/*
 * Passes the object's position and right axis to the audio system as the listener pose; without an
 * audio system it does nothing.
 */
#include "platform/audio/audio_listener.hpp"

#include "platform/audio/audio_system.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

namespace rw {

void AudioListener::describe(TypeBuilder<AudioListener>&) {}

void AudioListener::placeListener() {
    if (AudioSystem* audio = engine().system<AudioSystem>())
        audio->setListenerPose({gameObject().position(), gameObject().right()});
}

}  // namespace rw
