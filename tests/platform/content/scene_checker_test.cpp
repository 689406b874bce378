// The content check: each component's contract against the scene it is loaded into, breaches at file:line.
#include <gtest/gtest.h>

#include "platform/content/content.hpp"
#include "support/temp_dir.hpp"
#include "test_components.hpp"

using namespace rw;
using namespace rw::test;
using Lines = std::vector<std::string>;

namespace {

struct Checker : ::testing::Test {
    // Must stay above the scene entries: members are initialised in the order they are declared,
    // and each entry writes its file into this folder.
    TempDir dir;
    TypeRegistry types = testTypes();
    // The Keeper here is what provides the object 'Manager' to scenes checked after this one.
    SceneEntry menu{0, "Menu", dir.write("scenes/Menu.yaml", "objects:\n  - name: Manager\n    components:\n"
                                                             "      - type: Keeper\n")};
    SceneEntry broken{1, "Broken", dir.write("scenes/Broken.yaml", R"(objects:
  - name: Driver
    components:
      - type: Spinner
      - type: Demanding
        speed: 0
        stops: [Driver, ~]
)")};
    // The bracket is never closed, so this file fails while being parsed, before any component can
    // be checked.
    SceneEntry unreadable{2, "Unreadable", dir.write("scenes/Unreadable.yaml", "objects:\n  - name: [\n")};
    // GamePlay is inactive on purpose: it must still count as the object, the Spinner and the
    // reference target that Demanding asks for.
    SceneEntry satisfied{3, "Satisfied", dir.write("scenes/Satisfied.yaml", R"(objects:
  - name: GamePlay
    active: false
    components:
      - type: Spinner
  - name: Truck
    tag: Player
    components:
      - type: Demanding
        target: GamePlay
        stops: [Truck]
        speed: 1
      - type: ManagerUser
)")};
};

TEST_F(Checker, ReportsEachBreachAtItsComponentEntry) {
    const std::string at = broken.path + ":5: Demanding on 'Driver': ";
    const std::string user = satisfied.path + ":13: ManagerUser on 'Truck': ";
    // One component can report several breaches, and the unreadable scene adds its one error
    // without ending the check. ManagerUser doesn't miss its Manager, because the menu comes
    // earlier in the list.
    EXPECT_EQ(checkScenes({menu, broken, unreadable, satisfied}, types),
              (Lines{at + "needs an object named 'GamePlay'", at + "needs an object tagged 'Player'",
                     at + "needs an object named 'GamePlay' with a Spinner", at + "reference 'target' is not set",
                     at + "reference list 'stops' has no object at item 2", at + "speed must be above 0",
                     unreadable.path + ":3: malformed YAML: end of sequence flow not found",
                     user + "declares 'speed' a required reference, but has no such reference field"}));
}

TEST_F(Checker, ObjectsKeptFromAnEarlierSceneCount) {
    const std::string user = satisfied.path + ":13: ManagerUser on 'Truck': ";
    const std::string misdeclared = user + "declares 'speed' a required reference, but has no such reference field";
    EXPECT_EQ(checkScenes({menu, satisfied}, types), (Lines{misdeclared}));
    // Without the menu before it, the same scene also lacks the Manager. The wrongly declared
    // field is reported either way, as it depends on the component and not on the scene.
    EXPECT_EQ(checkScenes({satisfied}, types), (Lines{user + "needs an object named 'Manager'", misdeclared}));
    EXPECT_TRUE(checkScenes({menu}, types).empty());
}

TEST_F(Checker, ObjectsThatRemoveThemselvesWhileWakingAreNotChecked) {
    // The copy goes at the frame's end with all its breaches; the scene is checked as it will play.
    const SceneEntry copy{4, "Copy", dir.write("scenes/Copy.yaml", R"(objects:
  - name: LaterCopy
    components:
      - type: Quitter
      - type: Demanding
        speed: 0
)")};
    // Demanding has no target and a speed of 0 here, which would both be reported if the Quitter
    // did not remove its object.
    EXPECT_TRUE(checkScenes({copy}, types).empty());
}

}  // namespace
