// Every fault of a scene file comes back as one "file:line: message" naming what is wrong.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/content/content.hpp"
#include "support/temp_dir.hpp"
#include "test_components.hpp"

using namespace rw;
using namespace rw::test;

namespace {

const char* kParts = R"(prefabs:
  - name: Truck
    components:
      - type: Follower
        target: Wheel
    children:
      - name: Wheel
)";

// One row of the table. The last two members have defaults, so a row may stop after message; a row
// whose fault is in the prefab file gives both.
struct ErrorCase {
    const char* name;
    std::string scene;
    int line;
    // May hold {prefabs}, which stands for the temporary folder's prefabs path and is filled in by
    // expand.
    const char* message;
    std::string prefab = kParts;  ///< prefabs/parts.yaml
    bool inPrefab = false;        ///< the error names the prefab file, not the scene
};

/// A scene of one object "A" whose single component entry, written in flow style, is on line 4.
std::string oneComponent(const std::string& entry) {
    return "objects:\n  - name: A\n    components:\n      - " + entry + "\n";
}

/// Prefabs P0 to P`last`, each holding one instance of the one before; Pk is on line k + 2.
std::string prefabChain(int last) {
    std::string text = "prefabs:\n  - {name: P0}\n";
    for (int k = 1; k <= last; ++k)
        text += "  - {name: P" + std::to_string(k) + ", children: [{prefab: P" + std::to_string(k - 1) + "}]}\n";
    return text;
}

const ErrorCase kCases[] = {
    {"malformed", "objects:\n  - name: A\n    position: [1, 2\n", 4, "malformed YAML: end of sequence flow not found"},
    {"not a scene", "- name: A\n", 1, "expected a scene (a map with 'objects'), found a list of 1 item"},
    {"unknown top key", "objcts: []\n", 1, "unknown key 'objcts' of the scene (did you mean 'objects'?)"},
    {"object without name", "objects:\n  - tag: Player\n", 2, "object has no 'name'"},
    {"unknown object key", "objects:\n  - name: A\n    postion: [0, 0, 0]\n", 3,
     "unknown key 'postion' of 'A' (did you mean 'position'?)"},
    {"key twice", "objects:\n  - name: A\n    components:\n      - type: Spinner\n        rate: 1\n        rate: 2\n",
     6, "key 'rate' appears twice"},
    {"unknown type, close", oneComponent("type: Spiner"), 4,
     "unknown component type 'Spiner' (did you mean 'Spinner'?)"},
    {"unknown type, far", oneComponent("type: Xylophone"), 4, "unknown component type 'Xylophone'"},
    {"component without type", oneComponent("rate: 1"), 4, "component has no 'type'"},
    {"unknown field", "objects:\n  - name: A\n    components:\n      - type: Follower\n        sped: 2\n", 5,
     "unknown field 'sped' of Follower (did you mean 'speed'?)"},
    {"float from text", "objects:\n  - name: A\n    components:\n      - type: Follower\n        speed: fast\n", 5,
     "Follower.speed: expected float, found string 'fast'"},
    {"quoted number is text", oneComponent("{type: Follower, speed: \"2\"}"), 4,
     "Follower.speed: expected float, found string '2'"},
    {"int from fraction", oneComponent("{type: AllKinds, count: 1.5}"), 4,
     "AllKinds.count: expected int, found number 1.5"},
    {"bool from number", "objects:\n  - name: A\n    active: 1\n", 3, "active of 'A': expected bool, found integer 1"},
    {"vector too short", "objects:\n  - name: A\n    position: [1, 2]\n", 3,
     "position of 'A': expected vector3, found a list of 2 items"},
    {"vector item", oneComponent("type: AllKinds\n        size: [1,\n          x]"), 6,
     "AllKinds.size: expected vector2, found string 'x' as item 2"},
    {"colour channel", oneComponent("{type: AllKinds, tint: [1, 1.5, 0]}"), 4,
     "AllKinds.tint: colour channel 1.5 is outside 0..1"},
    {"colour hex", oneComponent("{type: AllKinds, tint: \"#12345g\"}"), 4,
     "AllKinds.tint: expected colour, found string '#12345g'"},
    {"enum name", oneComponent("{type: AllKinds, gear: Top}"), 4,
     "AllKinds.gear: unknown name 'Top' (expected one of Low, High, Reverse)"},
    {"list item", oneComponent("{type: AllKinds, speeds: [1, {a: 2}]}"), 4,
     "AllKinds.speeds: expected list of floats, found a map as item 2"},
    {"reference list of a map", oneComponent("{type: AllKinds, targets: {a: 1}}"), 4,
     "AllKinds.targets: expected list of object references, found a map"},
    {"missing object", oneComponent("{type: Follower, target: Nobody}"), 4,
     "Follower.target: no object 'Nobody' in the scene"},
    {"missing path", "objects:\n  - name: A\n    children:\n      - name: B\n    components:\n"
                     "      - type: AllKinds\n        targets: [A/B, A/C]\n",
     7, "AllKinds.targets: no object 'A/C' in the scene"},
    {"ambiguous name",
     "objects:\n  - name: L1\n    children:\n      - name: Rock\n  - name: L2\n    children:\n      - name: Rock\n"
     "  - name: A\n    components:\n      - type: Follower\n        target: Rock\n",
     11, "Follower.target: 'Rock' is not unique: 2 objects, at L1/Rock and L2/Rock"},
    {"duplicate path",
     "objects:\n  - name: L1\n    children:\n      - name: Rock\n      - name: Rock\n"
     "  - name: A\n    components:\n      - type: Follower\n        target: L1/Rock\n",
     9, "Follower.target: 'L1/Rock' is not unique: 2 objects, at L1/Rock and L1/Rock"},
    {"unknown prefab", "prefabs: [parts.yaml]\nobjects:\n  - prefab: Truk\n", 3,
     "unknown prefab 'Truk' (did you mean 'Truck'?)"},
    {"prefab not listed", "objects:\n  - prefab: Truck\n", 2, "unknown prefab 'Truck'"},
    {"no prefab file", "prefabs: [parts.yaml, other.yaml]\nobjects: []\n", 1, "no prefab file '{prefabs}/other.yaml'"},
    {"fault inside prefab", "prefabs: [parts.yaml]\nobjects:\n  - prefab: Truck\n", 4,
     "unknown field 'rat' of Spinner (did you mean 'rate'?)",
     "prefabs:\n  - name: Truck\n    components:\n      - {type: Spinner, rat: 1}\n", true},
    {"prefab in itself", "prefabs: [parts.yaml]\nobjects:\n  - prefab: Truck\n", 4,
     "prefab 'Truck' contains an instance of itself",
     "prefabs:\n  - name: Truck\n    children:\n      - prefab: Truck\n", true},
    {"prefab twice", "prefabs: [parts.yaml]\nobjects: []\n", 3,
     "prefab 'Truck' is already defined at {prefabs}/parts.yaml:2",
     "prefabs:\n  - name: Truck\n  - name: Truck\n", true},
    {"alias in itself", "objects: &all\n  - name: A\n    children: *all\n", 3,
     "alias inside the node its anchor names"},
    {"second document", "objects: []\n---\nobjects: []\n", 2, "a second YAML document; a file holds one"},
    {"bytes of the file are escaped", oneComponent("{type: Follower, target: \"No\\e[2Jbody\"}"), 4,
     "Follower.target: no object 'No\\x1b[2Jbody' in the scene"},
    {"empty scene file", "", 1, "the scene file is empty"},
    {"scene file of comments", "# to do\n\n", 1, "the scene file is empty"},
    {"prefabs nested too deep", "prefabs: [parts.yaml]\nobjects:\n  - prefab: P33\n", 4,
     "prefabs nested deeper than 32 levels", prefabChain(33), true},
};

// GoogleTest finds this through its argument's namespace, so it has to stay beside ErrorCase.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class SceneErrors : public ::testing::TestWithParam<ErrorCase> {};

std::string expand(std::string text, const std::string& prefabs) {
    const std::string key = "{prefabs}";
    // The search starts again from the front after each replacement, so the folder name put in
    // must not itself contain the key, or the loop would not end.
    for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), prefabs);
    return text;
}

TEST_P(SceneErrors, NameFileLineAndFault) {
    const ErrorCase& c = GetParam();
    TempDir dir;
    const std::string scene = dir.write("scenes/case.yaml", c.scene);
    // Written for every case, even one whose scene does not list it. 'prefab not listed' depends
    // on this: Truck is there on disk and must still be unknown.
    const std::string prefab = dir.write("prefabs/parts.yaml", c.prefab);
    const std::string expected = (c.inPrefab ? prefab : scene) + ":" + std::to_string(c.line) + ": " +
                                 expand(c.message, dir.path("prefabs"));
    // A new world per case, so that the count of 0 at the end speaks for this load alone.
    Engine engine;
    const TypeRegistry types = testTypes();
    {
        const auto loaded = loadSceneFile(engine.world(), types, scene);
        ASSERT_FALSE(loaded) << "loaded without an error";
        EXPECT_EQ(loaded.error(), expected);
    }
    EXPECT_EQ(engine.world().objectCount(), 0u) << "a failed load creates nothing";
}

// GoogleTest takes only letters, digits and underscores in a case name, so 'unknown type, far'
// becomes unknown_type__far.
INSTANTIATE_TEST_SUITE_P(Table, SceneErrors, ::testing::ValuesIn(kCases), [](const auto& param) {
    std::string n = param.param.name;
    // The cast matters because isalnum is undefined for a negative char.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// Ten instances of a prefab of ten of a prefab of ten ...: a short file that would ask for over a million objects.
TEST(SceneFiles, ObjectCountsAreCapped) {
    std::string prefabs = "prefabs:\n  - {name: P0}\n";
    // With Pk being one object plus 10 of the prefab before it, P1 makes 11 objects, P2 111 and P6
    // 1,111,111; P5 alone makes 111,111 and is already over the cap. The nesting is only 7 deep,
    // well inside the limit of 32, so the object count is what stops the load.
    for (int k = 1; k <= 6; ++k) {
        prefabs += "  - name: P" + std::to_string(k) + "\n    children:\n";
        for (int i = 0; i < 10; ++i) prefabs += "      - {prefab: P" + std::to_string(k - 1) + "}\n";
    }
    TempDir dir;
    dir.write("prefabs/parts.yaml", prefabs);
    const std::string scene = dir.write("scenes/many.yaml", "prefabs: [parts.yaml]\nobjects:\n  - prefab: P6\n");
    Engine engine;
    const TypeRegistry types = testTypes();
    {
        const auto loaded = loadSceneFile(engine.world(), types, scene);
        ASSERT_FALSE(loaded) << "loaded without an error";
        // Only the end is compared, which leaves open the file and line at which the count passes
        // the cap.
        const std::string end = ": the scene would hold more than 100000 objects";
        const std::string what = loaded.error();
        // Without this a shorter message would make the subtraction wrap round and substr throw.
        ASSERT_GT(what.size(), end.size());
        EXPECT_EQ(what.substr(what.size() - end.size()), end) << what;
    }
    EXPECT_EQ(engine.world().objectCount(), 0u);
}

TEST(SceneFiles, MissingFileNamesItself) {
    Engine engine;
    const TypeRegistry types = testTypes();
    TempDir dir;
    const std::string path = dir.path("scenes/none.yaml");
    {
        const auto loaded = loadSceneFile(engine.world(), types, path);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error(), path + ":1: no such file");
    }
}

}  // namespace

namespace {

// Half-written files are what an editor leaves behind on a crash: at every cut, either a scene or one
// file:line error, never a crash or a half-made scene.
TEST(SceneFiles, EveryTruncationLoadsOrNamesItsLine) {
    // Takes in nested children, a prefab instance, flow and block style, a null reference and
    // references both by name and by path, so that the cuts fall inside each of them.
    const std::string full = R"(prefabs: [parts.yaml]
objects:
  - name: A
    position: [1, 2, 3]
    components:
      - {type: AllKinds, tint: "#ff0000", gear: High, targets: [A, B/C, ~], speeds: [1, 2]}
  - name: B
    children:
      - name: C
        components:
          - type: Follower
            target: A
  - prefab: Truck
    name: T
)";
    TempDir dir;
    // The prefab file stays whole, so an error must name the scene.
    dir.write("prefabs/parts.yaml", kParts);
    const TypeRegistry types = testTypes();
    for (size_t cut = 0; cut <= full.size(); ++cut) {
        const std::string scene = dir.write("scenes/cut.yaml", full.substr(0, cut));
        Engine engine;
        const auto loaded = loadSceneFile(engine.world(), types, scene);
        if (!loaded) {
            const std::string& what = loaded.error();
            // rfind from position 0 tests that the message starts with the path.
            ASSERT_EQ(what.rfind(scene + ":", 0), 0u) << what;
            // The + 1 steps over the colon to the line number. atoi stops at the next colon and
            // gives 0 when there are no digits, which fails the check.
            EXPECT_GE(std::atoi(what.c_str() + scene.size() + 1), 1) << what;
            EXPECT_EQ(engine.world().objectCount(), 0u) << "cut at " << cut;
        }
    }
}

}  // namespace
