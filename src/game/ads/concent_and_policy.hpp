#pragma once
// The ad-consent panel: asks once, remembers that it was answered ("ConsentSet": 1 accepted, 0 declined; only
// whether the key exists is read), and starts the ad manager's initialisation either way. The answer does not
// change the ad requests: they stay plain.
#include "platform/core/component.hpp"
#include "platform/core/object_ref.hpp"

class ConcentAndPolicy : public rw::Component {
    RW_COMPONENT(ConcentAndPolicy)

public:
    static constexpr const char* consentKey = "ConsentSet";
    static void describe(rw::TypeBuilder<ConcentAndPolicy>& t);

    rw::ObjectRef consentPanel;
    rw::ObjectRef privacyPanel;

    void start() override;
    void Accept();
    void Decline();
    void ShowPrivacy();
    void PrivacyOkay();

private:
    void answer(int value);
    void setActive(rw::ObjectRef object, bool on);
    static void initializeAds();
};
