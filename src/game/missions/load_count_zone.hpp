#pragma once
// The load-count zones of levels 2, 3, 5, 6 and 8 (`game`, `game1` ... `game4`): trigger zones that count the
// level's loads, objects tagged "Mission" with fixed names, while the arm button is down (`down1`). Each name
// counts once per zone. At the first threshold the zone slides "BeforeComplete" in; at the full count it freezes
// "Harverest" and completes the level. The count is class-wide: every zone of a class adds to it, and the
// controller sets it back to 0 at the start of the class's level.
#include <string>
#include <vector>

#include "platform/core/component.hpp"

class LoadCountZone : public rw::Component {
public:
    /// One member of the family.
    struct Rule {
        int level;
        int firstThreshold;  ///< W: "BeforeComplete" slides in
        int fullCount;       ///< C: the level is complete
        std::vector<std::string> names;  ///< accepted loads, in the order of their flags
    };

    rw::ObjectRef before;  ///< deactivated 1 s after the first threshold

    void onTriggerEnter(const rw::Contact& contact) override;
    rw::Routine DialogTimer();

    /// Whether this zone has counted the load of the k-th accepted name.
    bool counted(size_t k) const { return k < m_counted.size() && m_counted[k]; }

protected:
    virtual const Rule& rule() const = 0;
    virtual int& count() const = 0;

    template <class T>
    static void describeZone(rw::TypeBuilder<T>& t) {
        t.template field<rw::ObjectRef>("before", &T::before);
        t.needsRef("before").needsObject("BeforeComplete").needsObject("Harverest").needsObject("GamePlay");
        t.needsTag("Mission");
    }

private:
    std::vector<bool> m_counted;
};

#define RW_LOAD_COUNT_ZONE(T)                                              \
    class T : public LoadCountZone {                                       \
        RW_COMPONENT(T)                                                    \
    public:                                                                \
        static void describe(rw::TypeBuilder<T>& t) { describeZone(t); } \
        static const Rule kRule;                                           \
        static int i; /* loads counted in the current level */             \
                                                                           \
    protected:                                                             \
        const Rule& rule() const override { return kRule; }               \
        int& count() const override { return i; }                         \
    }

RW_LOAD_COUNT_ZONE(game);
RW_LOAD_COUNT_ZONE(game1);
RW_LOAD_COUNT_ZONE(game2);
RW_LOAD_COUNT_ZONE(game3);
RW_LOAD_COUNT_ZONE(game4);

#undef RW_LOAD_COUNT_ZONE
