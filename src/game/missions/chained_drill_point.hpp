#pragma once
// The chained drilling points `drill2` ... `drill15` of the drilling truck "Model_Trucks_Flatbed". Each handles
// one trigger zone, found by its tag, and knows only its successor. The point takes the truck in its zone
// once the stage value `b` has reached the point's arrival value: it holds the truck at `pos`/`rot`, freezes it
// and brings up the drilling controls; with the arm raised (`up`) and the drill on (`drilldown`) a 5 s drilling
// runs, which always succeeds. A middle point then hands the stage over (the next `b`, stage group, component
// and HUD marker), lets the truck go and removes itself; the last point of a chain completes the level.
//
// All fourteen share this one behaviour; what differs between them is a row of `ChainedDrillPoint::kChains`.
// Contacts reach a point whether or not it is enabled, so a hand-over's enable switch gates nothing: a later
// point waits for its arrival `b`, and until then lets the truck pass through its zone.
#include <optional>
#include <string_view>

#include "game/gameplay/hud_controls.hpp"
#include "game/missions/drilling_hud.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

class GameManager;

class ChainedDrillPoint : public rw::Component {
public:
    /// The names the scene gives the same roles; the two shapes differ in nothing else.
    enum class Shape { A, B };
    struct FieldNames {
        const char *camera, *rock, *rocks, *drilled, *setUp, *finished;
    };
    static const FieldNames& fieldNames(Shape shape);

    /// When a middle point lets the truck go: R1 at `wait`, before its removal is scheduled; R2 at `destroy`,
    /// right after the point removes itself.
    enum class Release { R1, R2 };
    /// What a middle point passes on when its drilling has succeeded, and how it then lets the truck go.
    struct HandOver {
        int nextB;                          ///< written to `b` and to `i`
        rw::ObjectRef GameManager::*group;  ///< the stage group activated
        const char* groupName;
        const char* next;                   ///< the component enabled on the truck
        int nextMarker;                     ///< the HUD marker shown
        Release release;
    };
    /// How a step treats a HUD button it is done with.
    enum class Putaway { Disable, Hide };

    /// Where single members part from the shared behaviour.
    struct Quirks {
        bool hasLatch = false;             ///< has the completion latch `check9`
        bool latchStopsContacts = false;   ///< its contact step does nothing once `check9` is set
        bool completionSetsLatch = false;
        bool setUpEnablesButtons = true;   ///< else the set-up only shows "down" and "dri"
        Putaway armPutsDownAway = Putaway::Disable;  ///< what the arm reaction does to "down"
        Putaway startPutsDriAway = Putaway::Disable; ///< what the drilling start does to "dri"
        bool finishedArmHidesDri = false;  ///< with the arm up at a finished point, "dri" is hidden
        bool routineEndRearmsDrill = false;  ///< a drilling ending with the drill on shows "arrowpoint21", enables "dri"
        bool finishedByWait1 = false;      ///< the point is marked finished 1 s after the drilling, by `wait1`
    };

    /// One member of the family.
    struct Link {
        const char* name;  ///< the component type
        int chain;
        Shape shape;
        const char* zoneTag;
        int arrivalB;
        int arrivalMarker;
        std::optional<HandOver> handOver;  ///< none at the last point of a chain
        Quirks quirks;
    };
    static const Link kChains[14];
    static const Link* find(std::string_view name);

    static constexpr float kDrillingSeconds = 5;

    rw::Vec3 pos{0};  ///< where the truck is held (local position)
    rw::Vec3 rot{0};  ///< how it is turned there (world Euler degrees)
    rw::ObjectRef camera;         ///< the close-up camera
    rw::ObjectRef rock, rocks;    ///< the intact rock, and the broken rocks shown in its place
    bool drilled = false;   ///< the drilling routine has ended
    bool setUp = false;     ///< the arrival set-up has run
    bool finished = false;  ///< the drilling succeeded
    bool check9 = false;    ///< completion latch, where the member has one

    const Link& link() const { return m_link; }

    void onTriggerEnter(const rw::Contact& contact) override { contactStep(contact); }
    void onTriggerStay(const rw::Contact& contact) override { contactStep(contact); }

    void wait();
    void wait1();
    void wait2();
    void destroy();
    rw::Routine DialogTimer();

protected:
    explicit ChainedDrillPoint(std::string_view name);

    template <class T>
    static void describePoint(rw::TypeBuilder<T>& t, std::string_view name) {
        const Link& l = *find(name);
        const FieldNames& n = fieldNames(l.shape);
        t.template field<rw::Vec3>("pos", &T::pos).template field<rw::Vec3>("rot", &T::rot);
        t.template field<rw::ObjectRef>(n.camera, &T::camera)
            .template field<rw::ObjectRef>(n.rock, &T::rock)
            .template field<rw::ObjectRef>(n.rocks, &T::rocks);
        t.template field<bool>(n.drilled, &T::drilled)
            .template field<bool>(n.setUp, &T::setUp)
            .template field<bool>(n.finished, &T::finished);
        if (l.quirks.hasLatch) t.template field<bool>("check9", &T::check9);
        t.method("wait1", &T::wait1);
        if (l.handOver) t.method("wait", &T::wait).method("destroy", &T::destroy).method("wait2", &T::wait2);
        for (const char* ref : {n.camera, n.rock, n.rocks}) t.needsRef(ref);
        for (const char* object : kSceneObjects) t.needsObject(object);
        t.needsTag(l.zoneTag);
        t.check([](const T& point, rw::ContractReport& report) { checkScene(point, report); });
    }

private:
    bool isLast() const { return !m_link.handOver.has_value(); }
    void contactStep(const rw::Contact& contact);
    void arrive();
    void armReaction();
    void handOver();
    void complete();
    void startDrilling();
    /// Lets the truck go: the body moved by physics again, then the drilling put away.
    void release();
    /// The drilling buttons hidden, the arm turned back to rest, the arm and drill flags cleared: the end of a
    /// point's work, whether it hands over or completes the level.
    void putDrillingAway();
    void removeSelf();

    /// The objects every point finds by name.
    static constexpr const char* kSceneObjects[] = {"PauseBtn", "down",    "dri",          "arrowpoint11",
                                                    "arrowpoint21", "machine", "pp",   "GamePlay",
                                                    "Rectangle001", "Rectangle003", HudControls::kMarkerManagerObject};
    static void checkScene(const ChainedDrillPoint& point, rw::ContractReport& report);

    const Link& m_link;
    DrillingHud m_hud;
    bool m_handedOver = false;
    bool m_drilling = false;  ///< the drilling routine is running
};

#define RW_CHAINED_DRILL_POINT(T)                                                   \
    class T final : public ChainedDrillPoint {                                      \
        RW_COMPONENT(T)                                                             \
    public:                                                                         \
        static void describe(rw::TypeBuilder<T>& t) { describePoint(t, #T); }       \
        T() : ChainedDrillPoint(#T) {}                                              \
    }

RW_CHAINED_DRILL_POINT(drill2);
RW_CHAINED_DRILL_POINT(drill3);
RW_CHAINED_DRILL_POINT(drill4);
RW_CHAINED_DRILL_POINT(drill5);
RW_CHAINED_DRILL_POINT(drill6);
RW_CHAINED_DRILL_POINT(drill7);
RW_CHAINED_DRILL_POINT(drill8);
RW_CHAINED_DRILL_POINT(drill9);
RW_CHAINED_DRILL_POINT(drill10);
RW_CHAINED_DRILL_POINT(drill11);
RW_CHAINED_DRILL_POINT(drill12);
RW_CHAINED_DRILL_POINT(drill13);
RW_CHAINED_DRILL_POINT(drill14);
RW_CHAINED_DRILL_POINT(drill15);

#undef RW_CHAINED_DRILL_POINT
