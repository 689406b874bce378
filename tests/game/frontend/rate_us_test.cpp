// The rate-us prompt's schedule across the starts of its scene in one process, its permanent "rated", the
// network condition and its buttons.
#include "frontend_fixture.hpp"
#include "platform/ui/ui_image.hpp"

namespace fronttest {
namespace {

const char* kScene = R"(objects:
  - name: RateUs
    components:
      - {type: RateUsScript, isCounterBased: true, blackTexture: Canvas/BlackTexture, rateUsPopUp: Canvas/Popup}
  - name: Canvas
    components: [{type: UiCanvas}]
    children:
      - name: BlackTexture
        components:
          - {type: UiRect, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          - {type: UiImage, color: [0, 0, 0, 0], raycastTarget: false}
      - name: Popup
        active: false
        components: [{type: UiRect, sizeDelta: [400, 300]}, {type: UiImage}]
)";

class RateUs : public ::testing::Test {
protected:
    /// One more start of the scene in this process; true when the prompt showed.
    bool startScene() {
        g.openText(kScene);
        const bool shown = g.active("Popup");
        EXPECT_EQ(g.object("BlackTexture").getComponent<rw::UiImage>()->raycastTarget, shown)
            << "the backdrop blocks presses exactly while the prompt shows";
        return shown;
    }
    /// Which of the next `n` starts show the prompt, counted from 1.
    std::vector<int> shownAt(int n) {
        std::vector<int> at;
        for (int i = 1; i <= n; ++i)
            if (startScene()) at.push_back(i);
        return at;
    }

    Game g;
};

TEST_F(RateUs, FreshProcessPromptsAtTheThirdStartAndAfterLaterAtTheFifth) {
    EXPECT_EQ(shownAt(3), std::vector<int>{3});
    g.send("RateUs", "WillRateUsLaterButton");
    EXPECT_FALSE(g.active("Popup"));
    EXPECT_EQ(RateUsScript::iterationCounter, 4);
    EXPECT_EQ(shownAt(5), std::vector<int>{5});
    // Leaving without an answer keeps the counter at 0: every start prompts.
    EXPECT_EQ(shownAt(2), (std::vector<int>{1, 2}));
}

TEST_F(RateUs, RatingIsForGoodAndOpensTheStorePage) {
    shownAt(3);
    g.engine.time().timeScale = 0;  // opened over a paused scene
    g.send("RateUs", "rateUsButton");
    EXPECT_FLOAT_EQ(g.engine.time().timeScale, 1);
    EXPECT_EQ(g.store.getInt(RateUsScript::ratedKey), 1);
    EXPECT_FALSE(g.active("Popup"));
    EXPECT_EQ(
        g.logged(
            "RateUsScript: opening https://store.roadwright.example/store/apps/details?id=org.roadwright.game&hl=en"),
        1);
    EXPECT_TRUE(shownAt(6).empty());
    // A new process starts its counter again; the store still says rated.
    RateUsScript::iterationCounter = 2;
    EXPECT_TRUE(shownAt(6).empty());
    g.send("RateUs", "ShowRateUsPopUp");
    EXPECT_FALSE(g.active("Popup"));
}

TEST_F(RateUs, OfflineAtItsTurnWaitsForTheNextStartWithNetwork) {
    shownAt(2);
    g.device.forceReachability(rw::Reachability::None);
    EXPECT_FALSE(startScene());
    EXPECT_EQ(RateUsScript::iterationCounter, 0) << "the refusal leaves the counter";
    g.device.forceReachability(rw::Reachability::Carrier);
    EXPECT_TRUE(startScene());
}

TEST_F(RateUs, LaterAlsoSetsTheTimeScaleBack) {
    shownAt(3);
    g.engine.time().timeScale = 0;
    g.send("RateUs", "WillRateUsLaterButton");
    EXPECT_FLOAT_EQ(g.engine.time().timeScale, 1);
}

}  // namespace
}  // namespace fronttest
