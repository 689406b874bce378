#pragma once
// Drives the SDK's separate app-open ad manager directly: loads at the first frame, shows on a button.
#include "platform/core/component.hpp"

class OpenAppDemoScript : public rw::Component {
    RW_COMPONENT(OpenAppDemoScript)

public:
    static void describe(rw::TypeBuilder<OpenAppDemoScript>& t) {
        t.method("ShowOpenAppAd", &OpenAppDemoScript::ShowOpenAppAd);
    }
    void start() override;
    void ShowOpenAppAd();
};
