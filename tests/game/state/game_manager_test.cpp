// The shared game state record: what a first access yields and that every access reaches the same record.
#include "game/state/game_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override { GameManager::ResetForTests(); }
    void TearDown() override { GameManager::ResetForTests(); }
};

// Every scalar field in declaration order with its value in a fresh record.
const std::vector<std::pair<std::string, std::string>> kFresh = {
    {"gameplay", "true"},
    {"hadlercollided", "false"},
    {"b_ExitDialogEnable", "false"},
    {"b", "1"},
    {"drill", "false"},
    {"a", "1"},
    {"dum", "false"},
    {"up", "false"},
    {"cut", "false"},
    {"down", "false"},
    {"right", "false"},
    {"left", "false"},
    {"hurryup", "false"},
    {"b_IsFirstTime", "false"},
    {"b_HeadLightStatus", "false"},
    {"b_GearBoxFlag1", "false"},
    {"b_GearBoxFlag2", "false"},
    {"b_IsDialogOpened", "false"},
    {"b_IsMenuDialogOpened", "false"},
    {"b_IsTimeEnable", "false"},
    {"b_IsGameOver", "false"},
    {"b_IsDialogEnabled", "false"},
    {"firsttimetag", "true"},
    {"showtag", "true"},
    {"time", "true"},
    {"check", "false"},
    {"i_AcceleratorValue", "0"},
    {"i_CurrentLevel", "1"},
    {"i_GameMode", "1"},
    {"ARROW", "false"},
    {"f_Munites", "0"},
    {"f_Seconds", "0"},
    {"f_Miliseconds", "0"},
    {"i", "1"},
    {"bus_Number", "0"},
    {"current_Color", "1"},
    {"f_Timer", "0"},
};

TEST_F(GameManagerTest, FirstAccessYieldsTheFreshRecord) {
    const GameManager& gm = GameManager::Instance();
    EXPECT_EQ(gm.scalarFields(), kFresh);
    // Object fields start empty: nothing is looked up before the first level start.
    for (rw::ObjectRef ref : {gm.go_SpeedText, gm.go_Level1, gm.go_Level74, gm.go_Mission, gm.go_MainCamera,
                              gm.charCamera, gm.go_Level1Camera, gm.go_Level10Camera, gm.go_Tk2DCamera})
        EXPECT_TRUE(ref.isNone());
}

TEST_F(GameManagerTest, EveryAccessReachesTheSameRecord) {
    GameManager& first = GameManager::Instance();
    first.i_GameMode = 2;
    first.i_CurrentLevel = 5;
    first.bus_Number = 3;
    first.f_Seconds = 0.1f;
    first.f_Munites = 2.5f;
    first.b_IsGameOver = true;
    GameManager& second = GameManager::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.i_GameMode, 2);

    auto fields = second.scalarFields();
    auto valueOf = [&](const std::string& name) {
        for (const auto& [n, v] : fields)
            if (n == name) return v;
        return std::string("<missing>");
    };
    EXPECT_EQ(valueOf("i_CurrentLevel"), "5");
    EXPECT_EQ(valueOf("bus_Number"), "3");
    EXPECT_EQ(valueOf("f_Seconds"), "0.1");  // shortest text that reads back as the same float
    EXPECT_EQ(valueOf("f_Munites"), "2.5");
    EXPECT_EQ(valueOf("b_IsGameOver"), "true");
}

// The record as its two field lists declare it; a member written beside the lists would make GameManager
// larger and be missing from the dump.
struct RecordOfTheLists {
#define RW_TEST_SCALAR(type, name, fresh) type name = fresh;
    RW_GAME_MANAGER_SCALARS(RW_TEST_SCALAR)
#undef RW_TEST_SCALAR
#define RW_TEST_REF(name) rw::ObjectRef name;
    RW_GAME_MANAGER_REFS(RW_TEST_REF)
#undef RW_TEST_REF
};

bool awayFrom(bool v) { return !v; }
int awayFrom(int v) { return v + 7; }
float awayFrom(float v) { return v + 0.25f; }

TEST_F(GameManagerTest, EveryFieldOfTheRecordIsInTheDumpUnderItsOwnName) {
    EXPECT_EQ(sizeof(GameManager), sizeof(RecordOfTheLists)) << "a field outside RW_GAME_MANAGER_SCALARS and _REFS";
    GameManager& gm = GameManager::Instance();
    const auto fresh = gm.scalarFields();
    size_t index = 0;
    // Each field in turn moved off its fresh value: its own line, and only that one, shows the new value.
#define RW_TEST_SCALAR(type, name, init)                                                     \
    {                                                                                        \
        SCOPED_TRACE(#name);                                                                 \
        const type before = gm.name;                                                         \
        gm.name = awayFrom(before);                                                          \
        auto now = gm.scalarFields();                                                        \
        ASSERT_EQ(now.size(), fresh.size());                                                 \
        ASSERT_LT(index, now.size());                                                        \
        EXPECT_EQ(now[index].first, #name);                                                  \
        EXPECT_NE(now[index].second, fresh[index].second);                                   \
        now[index] = fresh[index];                                                           \
        EXPECT_EQ(now, fresh) << "no other line moves";                                      \
        gm.name = before;                                                                    \
        ++index;                                                                             \
    }
    RW_GAME_MANAGER_SCALARS(RW_TEST_SCALAR)
#undef RW_TEST_SCALAR
    EXPECT_EQ(index, fresh.size());
}

}  // namespace
