// Values by key: round trips through a real file and a restart, reads of the wrong type, deletion, the sorted
// listing, and where the store lives by default.
#include "platform/store/key_value_store.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/temp_dir.hpp"

namespace {

using rw::test::TempDir;

using Value = std::variant<int, float, std::string>;

// The variant's active type chooses the setter and the getter, so a row needs no separate type
// field.
struct Stored {
    std::string key;
    Value value;
};

// A failed ASSERT leaves just this function, not the calling test, so a loop over several values
// goes on to the next one.
void put(rw::KeyValueStore& store, const Stored& s) {
    // decay_t strips the const and the reference from v's type; without it none of the comparisons
    // with int or float would match.
    bool ok = std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) return store.setInt(s.key, v);
            else if constexpr (std::is_same_v<V, float>) return store.setFloat(s.key, v);
            else return store.setString(s.key, v);
        },
        s.value);
    ASSERT_TRUE(ok) << s.key;
}

// typeOf picks the getter and its value is not used. The defaults differ from the values in
// kValues, so a key that was lost cannot pass for one that was read.
Value readAs(const rw::KeyValueStore& store, const std::string& key, const Value& typeOf) {
    if (std::holds_alternative<int>(typeOf)) return store.getInt(key, -99);
    if (std::holds_alternative<float>(typeOf)) return store.getFloat(key, -99.5f);
    return store.getString(key, "default");
}

// Extremes, values that do not survive a text round trip carelessly, and keys or values that would break SQL
// built from strings.
const std::vector<Stored> kValues = {
    {"LEVEL_2_LOCKED", 1},
    {"int.min", INT_MIN},
    {"int.max", INT_MAX},
    {"int.negative", -1},
    {"G_Sound", 0.1f},
    {"float.max", FLT_MAX},
    {"float.tiny", std::numeric_limits<float>::denorm_min()},
    {"float.negative", -2.75f},
    {"float.inf", std::numeric_limits<float>::infinity()},
    {"string.empty", std::string()},
    {"string.utf8", std::string("Stra\xc3\x9f" "e \xe2\x9c\x93")},
    {"string.quote", std::string("it's'); DROP TABLE prefs; --")},
    {"string.lines", std::string("one\ntwo\0three", 13)},
    {"key with spaces and 'quotes'", 5},
    {"", 6},
};

TEST(KeyValueStore, ValuesComeBackExactlyAfterARestart) {
    TempDir dir;
    {
        rw::KeyValueStore store(dir.path());
        ASSERT_EQ(store.openStatus(), rw::KeyValueStore::OpenStatus::Opened) << store.openReport();
        EXPECT_EQ(store.openReport(), "");
        EXPECT_EQ(store.filePath(), dir.path() / "prefs.sqlite");
        // Everything is written before anything is read back, so a key that overwrote another
        // would show up. The block then closes the store, which makes the next one start from the
        // file.
        for (const Stored& s : kValues) put(store, s);
        for (const Stored& s : kValues) EXPECT_EQ(readAs(store, s.key, s.value), s.value) << "before restart: " << s.key;
    }
    rw::KeyValueStore reopened(dir.path());
    ASSERT_EQ(reopened.openStatus(), rw::KeyValueStore::OpenStatus::Opened) << reopened.openReport();
    for (const Stored& s : kValues) {
        EXPECT_TRUE(reopened.hasKey(s.key)) << s.key;
        // Comparing variants checks the type as well as the value, and floats must match exactly.
        // The text with a zero byte in its middle must come back with all 13 bytes.
        EXPECT_EQ(readAs(reopened, s.key, s.value), s.value) << "after restart: " << s.key;
    }
}

TEST(KeyValueStore, AnEmptyViewIsAnEmptyString) {
    rw::KeyValueStore store;
    // A default string_view has a null data pointer, unlike a view of "". As key and as value it
    // must still be stored as empty text and not as something missing.
    ASSERT_TRUE(store.setString(std::string_view(), std::string_view()));
    EXPECT_TRUE(store.hasKey(""));
    EXPECT_EQ(store.getString("", "dflt"), "");
}

TEST(KeyValueStore, MissingDirectoriesAreCreated) {
    TempDir dir;
    // None of the three levels below the temporary directory is there when the store opens.
    const auto nested = dir.path() / "a" / "b" / "roadwright";
    {
        rw::KeyValueStore store(nested);
        ASSERT_EQ(store.openStatus(), rw::KeyValueStore::OpenStatus::Opened) << store.openReport();
        store.setInt("Music", 1);
    }
    // Reads through a second store after the first has closed, which shows that the value reached
    // a file in the new directories.
    EXPECT_EQ(rw::KeyValueStore(nested).getInt("Music"), 1);
}

TEST(KeyValueStore, ReadingAnotherTypeOrAnAbsentKeyGivesTheDefault) {
    rw::KeyValueStore store;
    store.setInt("i", 1);
    store.setFloat("f", 1.0f);
    store.setString("s", "1");
    store.setFloat("f.integral", 3.0f);  // a whole float is still a float, not an int

    // The expected results when asking with the defaults 7, 7.5 and "dflt". Seeing one of these in
    // a row means the stored type didn't fit: "i" holds 1, so read as a float it gives 7.5.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    const Case cases[] = {
        {"i", 1, 7.5f, "dflt"},
        {"f", 7, 1.0f, "dflt"},
        {"f.integral", 7, 3.0f, "dflt"},
        {"s", 1, 1.0f, "1"},  // a number stored as text, by hand or by another version, reads as the number
        {"absent", 7, 7.5f, "dflt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getInt(c.key, 7), c.asInt);
        EXPECT_EQ(store.getFloat(c.key, 7.5f), c.asFloat);
        EXPECT_EQ(store.getString(c.key, "dflt"), c.asString);
    }
    // The documented defaults when none is given.
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getFloat("absent"), 0.0f);
    EXPECT_EQ(store.getString("absent"), "");
    EXPECT_TRUE(store.hasKey("s"));
    EXPECT_FALSE(store.hasKey("absent"));
}

TEST(KeyValueStore, WritingAnotherTypeReplacesTheValue) {
    rw::KeyValueStore store;
    store.setInt("k", 5);
    store.setString("k", "five");
    // The old int must be gone, not hidden behind the text: asking for an int gives the default
    // -1.
    EXPECT_EQ(store.getInt("k", -1), -1);
    EXPECT_EQ(store.getString("k"), "five");
    store.setFloat("k", 5.5f);
    EXPECT_EQ(store.getString("k", "none"), "none");
    EXPECT_EQ(store.getFloat("k"), 5.5f);
    // Three writes of three types still leave one entry, since a key holds one value whatever its
    // type.
    EXPECT_EQ(store.entries().size(), 1u);
}

TEST(KeyValueStore, DeletedKeysStayDeletedAfterARestart) {
    TempDir dir;
    {
        rw::KeyValueStore store(dir.path());
        store.setInt("keep", 1);
        store.setInt("drop", 2);
        EXPECT_TRUE(store.deleteKey("drop"));
        // Deleting a key that isn't there counts as success: the state asked for already holds.
        EXPECT_TRUE(store.deleteKey("never-there"));
        EXPECT_FALSE(store.hasKey("drop"));
        EXPECT_EQ(store.getInt("drop", -1), -1);
    }
    rw::KeyValueStore reopened(dir.path());
    EXPECT_FALSE(reopened.hasKey("drop"));
    EXPECT_EQ(reopened.getInt("keep"), 1);
}

TEST(KeyValueStore, AValueSetForLaterCostsNoWriteUntilCommittedAndSurvivesEveryWayOut) {
    TempDir dir;
    {
        rw::KeyValueStore store(dir.path());
        // Later counts are taken relative to this one, so the test doesn't depend on how many
        // commits opening takes.
        const int opened = store.commitCount();
        EXPECT_TRUE(store.commitPending()) << "nothing waiting is nothing to write";
        EXPECT_EQ(store.commitCount(), opened);
        // Fifty changes in a row, as from a slider being dragged. They replace one another, so the
        // last one, -49, is what a read must give although nothing has been committed.
        for (int i = 0; i < 50; ++i) store.setFloatLater("volume", -float(i));
        EXPECT_EQ(store.commitCount(), opened);
        EXPECT_FLOAT_EQ(store.getFloat("volume"), -49.f);
        EXPECT_TRUE(store.hasPending());
        EXPECT_TRUE(store.commitPending());
        // All fifty changes cost a single commit.
        EXPECT_EQ(store.commitCount(), opened + 1);
        EXPECT_FALSE(store.hasPending());

        store.setFloatLater("volume", -3);
        store.setInt("unlocked", 1);  // any committed write takes what waits with it
        // One more commit and not two: the waiting volume goes out together with the int.
        EXPECT_EQ(store.commitCount(), opened + 2);
        EXPECT_FALSE(store.hasPending());
        // Nothing commits this one explicitly, so finding -7 after reopening shows that closing
        // the store writes what still waits.
        store.setFloatLater("music", -7);  // left for the close
    }
    rw::KeyValueStore reopened(dir.path());
    EXPECT_FLOAT_EQ(reopened.getFloat("volume"), -3.f);
    EXPECT_FLOAT_EQ(reopened.getFloat("music"), -7.f);
    EXPECT_EQ(reopened.getInt("unlocked"), 1);

    rw::KeyValueStore memory;  // on purpose in memory: nothing ever waits for a file
    memory.setFloatLater("volume", -1);
    EXPECT_FALSE(memory.hasPending());
    EXPECT_FLOAT_EQ(memory.getFloat("volume"), -1.f);
}

TEST(KeyValueStore, EntriesListEveryKeyInByteOrderWithItsValueAsText) {
    rw::KeyValueStore store;
    store.setInt("b", 2);
    store.setString("a", "hello world");
    store.setInt("LEVEL_2_LOCKED", 1);
    store.setInt("LEVEL_10_LOCKED", 0);
    store.setFloat("G_Music", 0.1f);
    store.setFloat("G_Sound", 1.0f);
    store.setInt("B", -3);
    // In byte order capitals come before small letters, so "B" is first and "b" last. "LEVEL_10"
    // precedes "LEVEL_2" because the character '1' is less than '2'; numbers within keys are not
    // compared as numbers. A float of 1.0 is listed as "1", just like an int.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"B", "-3"},         {"G_Music", "0.1"},  {"G_Sound", "1"}, {"LEVEL_10_LOCKED", "0"},
        {"LEVEL_2_LOCKED", "1"}, {"a", "hello world"}, {"b", "2"},
    };
    EXPECT_EQ(store.entries(), expected);
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied before the change, because the pointer from getenv() may become
    // invalid with setenv(). A null value removes the variable, which is a different case from
    // setting it to an empty string.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = getenv(name)) m_old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    // A variable that didn't exist before is removed again and not left behind empty.
    ~ScopedEnv() {
        if (m_old) setenv(m_name, m_old->c_str(), 1);
        else unsetenv(m_name);
    }
    // A copy would restore the variable a second time, possibly after somebody else had set it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Held as a pointer and not copied, so the name must outlive the object; the string literals
    // used below do.
    const char* m_name;
    // Empty when the variable was unset, which keeps that apart from one set to an empty string.
    std::optional<std::string> m_old;
};

TEST(KeyValueStore, DefaultDirectoryFollowsTheDataHomeConvention) {
    // An absolute XDG_DATA_HOME wins. Unset, empty or relative, it gives way to .local/share under
    // HOME, and when HOME is missing or relative as well the result is an empty path.
    struct Case {
        const char* xdgDataHome;  // null: unset
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/roadwright"},
        {nullptr, "/home/p", "/home/p/.local/share/roadwright"},
        {"", "/home/p", "/home/p/.local/share/roadwright"},
        {"relative/dir", "/home/p", "/home/p/.local/share/roadwright"},  // relative values are ignored
        {nullptr, nullptr, ""},
        {nullptr, "relative-home", ""},
    };
    for (const Case& c : cases) {
        // Null has to be replaced by a text here, since appending a null pointer to a string is
        // undefined.
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdgDataHome ? c.xdgDataHome : "(unset)") +
                     " HOME=" + (c.home ? c.home : "(unset)"));
        // Both guards last for one round of the loop, so the real environment is back before the
        // next row sets its own.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(rw::KeyValueStore::defaultDirectory(), std::filesystem::path(c.expected));
    }
}

}  // namespace
