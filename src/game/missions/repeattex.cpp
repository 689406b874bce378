#include "game/missions/repeattex.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/render/mesh_renderer.hpp"

void repeattex::describe(rw::TypeBuilder<repeattex>& t) {
    t.field("scrollSpeed", &repeattex::scrollSpeed).field("offset", &repeattex::offset);
    t.check([](const repeattex& r, rw::ContractReport& report) {
        if (!r.gameObject().getComponent<rw::MeshRenderer>()) report.breach("needs a MeshRenderer on its own object");
    });
}

void repeattex::start() { m_rend = gameObject().getComponent<rw::MeshRenderer>(); }

void repeattex::update() {
    // Time since the start times the speed, not a running sum: a new speed moves the texture to its new place at
    // once, and speed 0 puts it back where it began.
    offset = float(engine().time().time) * scrollSpeed;
    rw::Material* material = m_rend ? m_rend->material(0) : nullptr;
    if (!material) {
        if (!m_reported) rw::log::error("repeattex on '{}': no mesh renderer with a material", gameObject().name());
        m_reported = true;
        return;
    }
    material->textureOffset = {0, offset};
}

int repeattex::setTrackSpeed(rw::World& world, float speed, std::string_view who) {
    int found = 0;
    for (const char* name : kSurfaces) {
        rw::GameObject* o = world.find(name);
        if (auto* surface = o ? o->getComponent<repeattex>() : nullptr) {
            surface->scrollSpeed = speed;
            ++found;
        } else if (!who.empty()) {
            rw::log::error("{}: no active '{}' with a repeattex to set its scroll speed", who, name);
        }
    }
    return found;
}
