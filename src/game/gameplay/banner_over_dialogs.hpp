#pragma once
// The rectangle banner of the play scene: hidden while the player drives, since the steering sits where it
// would show, and shown again while one of the scene's dialogs rests on screen, which stops play anyway.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object_ref.hpp"

class BannerOverDialogs : public rw::Component {
    RW_COMPONENT(BannerOverDialogs)

public:
    static void describe(rw::TypeBuilder<BannerOverDialogs>& t);

    std::vector<rw::ObjectRef> dialogs;  ///< the panels that slide in and rest at local x 0

    void start() override;
    void update() override;

    /// Whether one of the dialogs is up now.
    bool anyDialogUp() const;

private:
    void apply(bool show);
    bool m_shown = false;
    bool m_applied = false;
};
