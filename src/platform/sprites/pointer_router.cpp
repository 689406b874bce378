#include "platform/sprites/pointer_router.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/core/world.hpp"

namespace rw {
namespace {

bool above(const HitTarget& a, const HitTarget& b) { return a.layer != b.layer ? a.layer > b.layer : a.seq > b.seq; }

bool inside(const HitTarget& t, Vec2 p) { return t.round ? t.rect.ellipseContains(p) : t.rect.contains(p); }

/// Where a rectangle starts and ends along a unit direction.
struct Span {
    float lo = 0, hi = 0;
};
Span spanOf(const Rect2D& r, Vec2 dir) {
    const float mid = glm::dot(r.center(), dir);
    const float reach = 0.5f * (r.size().x * std::abs(dir.x) + r.size().y * std::abs(dir.y));
    return {mid - reach, mid + reach};
}

}  // namespace

PointerReceiver* PointerRouter::receiver(uint64_t id) const {
    return id ? dynamic_cast<PointerReceiver*>(m_world.component(id)) : nullptr;
}

void PointerRouter::beginFrame() {
    m_targets.clear();
    m_nextSeq = 0;
}

void PointerRouter::add(HitTarget target) {
    target.seq = m_nextSeq++;
    m_targets.push_back(target);
}

const HitTarget* PointerRouter::hit(Vec2 point) const {
    if (m_bounds && !m_bounds->contains(point)) return nullptr;
    const HitTarget* best = nullptr;
    for (const auto& t : m_targets)
        if (inside(t, point) && (!best || above(t, *best))) best = &t;
    return best;
}

uint64_t PointerRouter::receiverAt(Vec2 point) const {
    const HitTarget* t = hit(point);
    if (!t) return 0;
    PointerReceiver* r = receiver(t->receiver);
    return r && r->acceptsPointer() ? t->receiver : 0;
}

std::optional<Vec2> PointerRouter::pressablePoint(uint64_t id, const std::function<bool(Vec2)>& free) const {
    const HitTarget* t = id ? targetOf(id) : nullptr;
    if (!t) return std::nullopt;
    Rect2D visible = t->rect;
    if (m_bounds) visible = {glm::max(visible.min, m_bounds->min), glm::min(visible.max, m_bounds->max)};
    if (visible.size().x < 0 || visible.size().y < 0) return std::nullopt;
    auto pressable = [&](Vec2 p) { return inside(*t, p) && receiverAt(p) == id && (!free || free(p)); };
    if (pressable(visible.center())) return visible.center();
    constexpr int kSteps = 5;
    for (int j = 0; j < kSteps; ++j)
        for (int i = 0; i < kSteps; ++i) {
            const Vec2 f((float(i) + 0.5f) / kSteps, (float(j) + 0.5f) / kSteps);
            const Vec2 p = visible.min + f * visible.size();
            if (pressable(p)) return p;
        }
    return std::nullopt;
}

const HitTarget* PointerRouter::targetOf(uint64_t id) const {
    for (const auto& t : m_targets)
        if (t.receiver == id) return &t;
    return nullptr;
}

const HitTarget* PointerRouter::focusTarget() const { return m_focus ? targetOf(m_focus) : nullptr; }

void PointerRouter::reset() {
    m_captures.clear();
    m_primary = -1;
    m_focus = 0;
    m_focusVisible = false;
}

void PointerRouter::dispatch(const ScreenInput& input) {
    // A captured finger that vanished without a release (window lost focus, touch cancelled) lets go.
    for (size_t i = 0; i < m_captures.size();) {
        const int id = m_captures[i].pointer;
        bool present = false;
        for (const auto& p : input.pointers) present = present || p.id == id;
        if (present) {
            ++i;
            continue;
        }
        release(PointerSample{id, m_captures[i].rect.center(), false, true}, true);
    }
    if (m_primary >= 0) {
        bool present = false;
        for (const auto& p : input.pointers) present = present || p.id == m_primary;
        if (!present) m_primary = -1;
    }
    for (const auto& p : input.pointers) {
        if (!m_multiTouch) {
            if (m_primary < 0 && p.pressed) m_primary = p.id;
            if (p.id != m_primary) continue;
        }
        if (p.pressed) press(p);
        if (!p.pressed && !p.released) drag(p);
        if (p.released) {
            release(p, false);
            if (p.id == m_primary) m_primary = -1;
        }
    }
    navigate(input.navigation);
}

void PointerRouter::press(const PointerSample& p) {
    m_focusVisible = false;
    // A finger pressed again without a release in between: the old press ends without a click first.
    release(PointerSample{p.id, p.position, false, true}, true);
    const HitTarget* found = hit(p.position);
    if (!found) return;
    const HitTarget target = *found;  // the handlers below may add targets
    const HitTarget* t = &target;
    if (onPress) onPress(t->object);
    PointerReceiver* r = receiver(t->receiver);
    if (!r || !r->acceptsPointer()) return;
    m_captures.push_back({p.id, t->receiver, t->rect});
    if (t->navigable) m_focus = t->receiver;
    r->pointerDown({p.id, p.position, t->rect});
}

void PointerRouter::drag(const PointerSample& p) {
    for (size_t i = 0; i < m_captures.size(); ++i) {
        if (m_captures[i].pointer != p.id) continue;
        const Capture c = m_captures[i];
        PointerReceiver* r = receiver(c.receiver);
        if (!r) {
            m_captures.erase(m_captures.begin() + long(i));
            return;
        }
        // Switched off mid-press (a dialog opened): the press ends without a click.
        if (!r->acceptsPointer()) {
            m_captures.erase(m_captures.begin() + long(i));
            r->pointerUp({p.id, p.position, c.rect}, false);
            return;
        }
        r->pointerDrag({p.id, p.position, c.rect});
        return;
    }
}

void PointerRouter::release(const PointerSample& p, bool lost) {
    for (size_t i = 0; i < m_captures.size(); ++i) {
        if (m_captures[i].pointer != p.id) continue;
        const Capture c = m_captures[i];
        m_captures.erase(m_captures.begin() + long(i));
        PointerReceiver* r = receiver(c.receiver);
        if (!r) return;
        const bool over = !lost && r->acceptsPointer() && receiverAt(p.position) == c.receiver;
        r->pointerUp({p.id, p.position, c.rect}, over);
        return;
    }
}

void PointerRouter::navigate(const NavigationInput& nav) {
    if (nav.moveX || nav.moveY) {
        m_focusVisible = true;
        PointerReceiver* r = receiver(m_focus);
        if (!(r && r->acceptsPointer() && pressablePoint(m_focus) && r->navigate(nav.moveX, nav.moveY)))
            moveFocus(nav.moveX, nav.moveY);
    }
    if (nav.submit) {
        m_focusVisible = true;
        // Only what a press would reach: the focus may still rest on a button a dialog or a loading screen
        // has since covered.
        PointerReceiver* r = receiver(m_focus);
        if (r && r->acceptsPointer() && pressablePoint(m_focus)) r->submit();
    }
}

void PointerRouter::moveFocus(int dx, int dy) {
    // Candidates: navigable receivers that react and are not covered by something drawn over them.
    std::vector<const HitTarget*> open;
    for (const auto& t : m_targets) {
        if (!t.navigable) continue;
        PointerReceiver* r = receiver(t.receiver);
        if (r && r->acceptsPointer() && receiverAt(t.rect.center()) == t.receiver) open.push_back(&t);
    }
    if (open.empty()) return;
    const HitTarget* current = targetOf(m_focus);
    if (!current || std::find(open.begin(), open.end(), current) == open.end()) {
        // No focus yet: start at the top-left widget, reading order.
        const HitTarget* first = open.front();
        for (const HitTarget* t : open) {
            const Vec2 a = t->rect.center(), b = first->rect.center();
            if (a.y < b.y - 1 || (std::abs(a.y - b.y) <= 1 && a.x < b.x)) first = t;
        }
        m_focus = first->receiver;
        return;
    }
    // Along the direction and across it, each rectangle is a span; a candidate is ranked first by whether its
    // span across overlaps ours (it lies in the row or column the player looks along), then by the gaps
    // between the edges with the gap across counting more, then by how far its centre is off our line.
    const Vec2 along = glm::normalize(Vec2(float(dx), float(dy))), across(-along.y, along.x);
    const Span from = spanOf(current->rect, along), fromAcross = spanOf(current->rect, across);
    constexpr float crossWeight = 2.f;
    const HitTarget* best = nullptr;
    std::tuple<bool, float, float> bestRank;
    for (const HitTarget* t : open) {
        if (t->receiver == m_focus) continue;
        const Span to = spanOf(t->rect, along);
        // Ahead means it starts further that way and its middle lies past our far edge: never a widget behind,
        // nor one beside us that merely reaches further. A key that points at nothing keeps the focus.
        if (to.lo <= from.lo + 0.5f || (to.lo + to.hi) * 0.5f <= from.hi) continue;
        const Span toAcross = spanOf(t->rect, across);
        const float overlap = std::min(fromAcross.hi, toAcross.hi) - std::max(fromAcross.lo, toAcross.lo);
        const float gapAlong = std::max(0.f, to.lo - from.hi), gapAcross = std::max(0.f, -overlap);
        // Out of line, it must lie more that way than aside: within 45 degrees, edge to edge.
        if (gapAcross > gapAlong) continue;
        const float offLine = std::abs(glm::dot(t->rect.center() - current->rect.center(), across));
        const std::tuple<bool, float, float> rank{overlap <= 0, gapAlong + crossWeight * gapAcross, offLine};
        if (!best || rank < bestRank) {
            best = t;
            bestRank = rank;
        }
    }
    if (best) m_focus = best->receiver;
}

}  // namespace rw
