#pragma once
// The rate-us prompt. A counter-based prompt counts its scene's starts in this process and pops up on a
// fixed schedule (the third start, then the fifth after each "later"); it never shows once the player has
// pressed rate ("IsWeRated"), and only while the network is reachable.
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/weak.hpp"

class RateUsScript : public rw::Component {
    RW_COMPONENT(RateUsScript)

public:
    static void describe(rw::TypeBuilder<RateUsScript>& t);

    static constexpr const char* ratedKey = "IsWeRated";

    /// The prompt created last.
    static rw::Weak<RateUsScript> instance;
    rw::ObjectRef blackTexture;  ///< a full-screen UiImage behind the prompt; it blocks touches only while shown
    rw::ObjectRef rateUsPopUp;
    bool isCounterBased = false;
    std::string rateUsLink;  ///< declared for the scene; the store address comes from the link settings
    int afterHowMuchIteration = 4;
    /// Starts to skip before the next automatic prompt; shared by every prompt, for the process only.
    static int iterationCounter;

    void awake() override;
    void start() override;

    void ShowRateUsPopUp();
    void HideRateUs();
    void rateUsButton();
    void WillRateUsLaterButton();

private:
    void setBackdropBlocks(bool blocks);
};
