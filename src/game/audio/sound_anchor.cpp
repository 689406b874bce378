#include "game/audio/sound_anchor.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

void SoundAnchor::describe(rw::TypeBuilder<SoundAnchor>& t) { t.field("anchor", &SoundAnchor::anchor); }

void SoundAnchor::onEnable() { follow(); }

void SoundAnchor::update() { follow(); }

void SoundAnchor::follow() {
    rw::GameObject* target = world().get(m_found);
    // Looked up again only when the last one is gone or hidden (a new scene, another truck).
    if (!target || !target->activeInHierarchy()) {
        target = anchor.empty() ? nullptr : world().find(anchor);
        m_found = target ? target->ref() : rw::ObjectRef{};
    }
    if (target) gameObject().setPosition(target->position());
    auto* source = gameObject().getComponent<rw::AudioSource>();
    if (source && source->spatial() != (target != nullptr)) source->setSpatial(target != nullptr);
}
