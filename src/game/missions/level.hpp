#pragma once
// The delivery handler of levels 3, 6, 7 and 8: when the carrier brings its load into a numbered drop zone,
// the load on the holder "lock1" is removed, the placed copy appears at the destination and the pick-up point is
// opened again; after the second delivery the level completes 1 s later. In level 6 the load is unloaded twice
// at the zone tagged "Mission", the second time completing the level 2 s later. A zone entered with the holder
// empty does nothing: only a load brought counts.
#include "platform/core/component.hpp"

class level : public rw::Component {
    RW_COMPONENT(level)
public:
    static void describe(rw::TypeBuilder<level>& t);

    /// One delivery: its drop zone's tag and level, the guidance switched off, the placed copy switched on
    /// (in that order, or the copy first), and the drop zone's object removed.
    struct Delivery {
        const char* tag;
        int level;
        rw::ObjectRef level::*hidden;
        const char* hiddenField;
        rw::ObjectRef level::*shown;
        const char* shownField;
        bool showFirst;
        const char* zone;
    };
    static const Delivery kDeliveries[6];

    int i = 0;  ///< deliveries made
    int a = 1;  ///< level 6: 1 before the first unloading, 2 after it
    rw::ObjectRef arrow, arrow2, boxes, boxes2;              ///< level 3
    rw::ObjectRef wallar, wallar2, sidew1, sidew3;           ///< level 7
    rw::ObjectRef arrow81, arrow82, slab1, slab2;            ///< level 8
    rw::ObjectRef unloadingbox, boxes4, boxes5, boxes6;      ///< level 6

    void onTriggerEnter(const rw::Contact& contact) override;
    void wait();

private:
    void deliver(const Delivery& d, const std::string& tag);
    /// The load carried on "lock1" (its first child not already on its way out); null when it carries none.
    rw::GameObject* carriedLoad();
    /// Removes the load carried on "lock1".
    void unload();
    /// Opens the pick-up point on "lock1" again.
    void rearm();
};
