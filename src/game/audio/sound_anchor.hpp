#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/object_ref.hpp"

/// Puts the AudioSource on its object where a scene object named "anchor" stands, so the sound is placed in the
/// world and pans with the camera like the machines' own. The sound manager's sources live on through scene
/// loads and cannot be children of what they sound for; this follows the active scene's object instead. While
/// no active object of the name exists the source plays unplaced, centred, as before.
class SoundAnchor : public rw::Component {
    RW_COMPONENT(SoundAnchor)
public:
    static void describe(rw::TypeBuilder<SoundAnchor>& t);

    std::string anchor;

    /// Before the source's own onEnable (list this component first): a sound that plays on enable starts
    /// where it belongs.
    void onEnable() override;
    void update() override;

private:
    void follow();

    rw::ObjectRef m_found;
};
