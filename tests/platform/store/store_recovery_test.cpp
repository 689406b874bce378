// A store file that cannot be used is moved aside, never deleted, and a fresh durable store takes its place;
// a directory that cannot hold the file leaves the game playing with an in-memory store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "platform/store/key_value_store.hpp"
#include "support/temp_dir.hpp"

namespace {

using rw::test::TempDir;
using rw::test::readFile;
using rw::test::writeFile;

using Status = rw::KeyValueStore::OpenStatus;
namespace fs = std::filesystem;

// Lists the moved store files of one directory. Side files with -wal or -shm in their names are
// left out, so the size counts recoveries and not files. Directory order is unspecified, so a
// caller expecting several must not rely on it.
std::vector<fs::path> movedAside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            out.push_back(e.path());
    }
    return out;
}

void makeDamagedStore(const fs::path& dir) {
    {
        // The scope closes the store first, so no open connection holds the file while its bytes
        // are rewritten.
        rw::KeyValueStore store(dir);
        // Enough rows to spread the table over several pages.
        for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(40, 'x'));
    }
    std::string bytes = readFile(dir / "prefs.sqlite");
    // The 400 values alone take 400 * 40 = 16000 bytes, more than the 12288 of three pages, so the
    // page at bytes 4096 to 8191 lies well inside the file.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Keep the header valid and scribble over the second page, as a torn write or bad sector would.
    for (size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = char(i * 31);
    writeFile(dir / "prefs.sqlite", bytes);
}

// A fresh store whose table page claims its cells start past the page's end: the integrity check reports it in one row
// under the "*** in database main ***" heading, which the check once took for the heading alone.
void makeBadFreeSpace(const fs::path& dir) {
    { rw::KeyValueStore store(dir); }
    std::string bytes = readFile(dir / "prefs.sqlite");
    ASSERT_EQ(bytes.size(), 2 * 4096u);
    bytes[4096 + 5] = bytes[4096 + 6] = 0;  // the cell content area starts at 65536
    writeFile(dir / "prefs.sqlite", bytes);
}

// Two keys of one length swapped on their page: every cell is well formed but the keys are out of order, which
// only the full integrity check sees. Opened as good, a write's lookup missed the row it meant and a
// value written and acknowledged read back as the old one.
void makeKeysOutOfOrder(const fs::path& dir) {
    {
        rw::KeyValueStore store(dir);
        store.setInt("LEVEL_1_LOCKED", 0);
        store.setInt("LEVEL_2_LOCKED", 1);
    }
    std::string bytes = readFile(dir / "prefs.sqlite");
    const size_t first = bytes.find("LEVEL_1_LOCKED"), second = bytes.find("LEVEL_2_LOCKED");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    std::swap(bytes[first + 6], bytes[second + 6]);
    writeFile(dir / "prefs.sqlite", bytes);
}

// What must be found where the file was moved.
enum class Moved { SameBytes, Directory, UnreadableFile };

// One way to make prefs.sqlite unusable. The make function prepares an empty directory, and moved
// selects what can still be checked after the file has been renamed.
struct UnusableFile {
    const char* name;
    void (*make)(const fs::path& dir);
    Moved moved;
    bool needsNonRoot = false;  // permission bits do not stop root
};

const UnusableFile kUnusable[] = {
    {"garbage", [](const fs::path& d) { writeFile(d / "prefs.sqlite", "this is not a database at all\n"); }, Moved::SameBytes},
    {"valid header, damaged pages", makeDamagedStore, Moved::SameBytes},
    {"a table page with bad free space", makeBadFreeSpace, Moved::SameBytes},
    {"keys out of order on their page", makeKeysOutOfOrder, Moved::SameBytes},
    {"a directory in its place", [](const fs::path& d) { fs::create_directory(d / "prefs.sqlite"); }, Moved::Directory},
    {"a file nobody may read",
     [](const fs::path& d) {
         { rw::KeyValueStore store(d); store.setInt("Music", 0); }
         fs::permissions(d / "prefs.sqlite", fs::perms::none);
     },
     Moved::UnreadableFile, true},
};

TEST(KeyValueStoreRecovery, UnusableFileIsMovedAsideAndAFreshDurableStoreIsUsed) {
    for (const UnusableFile& c : kUnusable) {
        SCOPED_TRACE(c.name);
        // Root could read the file in spite of its permissions, so the store would open normally
        // and the expected recovery would not happen.
        if (c.needsNonRoot && geteuid() == 0) {
            std::cout << "[ skipped case ] " << c.name << ": running as root\n";
            continue;
        }
        TempDir dir;
        c.make(dir.path());
        // Read before the store is opened, because opening moves the file. A directory or an
        // unreadable file has no bytes to compare, so original stays empty for them.
        const std::string original = c.moved == Moved::SameBytes ? readFile(dir.path() / "prefs.sqlite") : "";
        {
            rw::KeyValueStore store(dir.path());
            EXPECT_EQ(store.openStatus(), Status::RecoveredCorrupt);
            const std::string& report = store.openReport();
            // The report has to name both the path that failed and the new name, on a single line.
            EXPECT_NE(report.find((dir.path() / "prefs.sqlite").string()), std::string::npos) << report;
            EXPECT_NE(report.find("prefs.sqlite.corrupt-"), std::string::npos) << report;
            EXPECT_EQ(report.find('\n'), std::string::npos) << report;
            // Two of the cases had a Music key in the old file, so this also shows that nothing is
            // carried over into the fresh store.
            EXPECT_FALSE(store.hasKey("Music"));
            EXPECT_TRUE(store.setInt("Music", 1));
        }
        const auto aside = movedAside(dir.path());
        // Stops here on a wrong count, since aside[0] is used below.
        ASSERT_EQ(aside.size(), 1u);
        switch (c.moved) {
            case Moved::SameBytes: EXPECT_EQ(readFile(aside[0]), original); break;
            case Moved::Directory: EXPECT_TRUE(fs::is_directory(aside[0])); break;
            // The moved file still has no read permission, so only its kind can be checked.
            case Moved::UnreadableFile: EXPECT_TRUE(fs::is_regular_file(aside[0])); break;
        }

        // The fresh store is a real file: it opens cleanly next time with the value written after recovery.
        rw::KeyValueStore reopened(dir.path());
        EXPECT_EQ(reopened.openStatus(), Status::Opened) << reopened.openReport();
        EXPECT_EQ(reopened.getInt("Music"), 1);
    }
}

// Both recoveries happen in quick succession, so the moved names must differ even then. With equal
// names the second move would replace the first file.
TEST(KeyValueStoreRecovery, ASecondRecoveryKeepsTheFirstMovedFile) {
    TempDir dir;
    writeFile(dir.path() / "prefs.sqlite", "first broken file");
    { rw::KeyValueStore store(dir.path()); }
    // The first recovery left a working store here, which this text overwrites to force another
    // one.
    writeFile(dir.path() / "prefs.sqlite", "second broken file");
    { rw::KeyValueStore store(dir.path()); }
    auto aside = movedAside(dir.path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {readFile(aside[0]), readFile(aside[1])};
    // Sorted because the two files may be listed in either order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
}

TEST(KeyValueStoreRecovery, StaleJournalMovesAsideWithItsFile) {
    TempDir dir;
    writeFile(dir.path() / "prefs.sqlite", "broken");
    // SQLite finds a journal by the database's name, so one left behind would end up beside the
    // fresh file and be taken for its own.
    writeFile(dir.path() / "prefs.sqlite-wal", "journal of the broken file");
    rw::KeyValueStore store(dir.path());
    ASSERT_EQ(store.openStatus(), Status::RecoveredCorrupt);
    auto aside = movedAside(dir.path());
    // Two files were moved, but movedAside skips the one ending in -wal.
    ASSERT_EQ(aside.size(), 1u);
    // The suffix stays at the end of the new name, so the moved pair still fits together.
    EXPECT_EQ(readFile(aside[0].string() + "-wal"), "journal of the broken file");
    EXPECT_TRUE(store.setInt("k", 3));
    EXPECT_EQ(store.getInt("k"), 3);
}

// One place where no lasting store can be opened. In contrast to UnusableFile, make also chooses
// the path handed to the store.
struct UnusableDirectory {
    const char* name;
    // Returns the directory to open the store in.
    fs::path (*make)(const fs::path& tmp);
    bool needsNonRoot;  // permission bits do not stop root
};

const UnusableDirectory kUnusableDirs[] = {
    {"below a regular file",
     [](const fs::path& tmp) {
         // A path that runs through a regular file cannot be created as a directory, whatever the
         // permissions are, so this case works for root too.
         writeFile(tmp / "plain-file", "x");
         return tmp / "plain-file" / "roadwright";
     },
     false},
    {"read-only directory",
     [](const fs::path& tmp) {
         fs::create_directory(tmp / "ro");
         // The execute bit keeps names inside the directory reachable, while the missing write bit
         // stops new files.
         fs::permissions(tmp / "ro", fs::perms::owner_read | fs::perms::owner_exec);
         return tmp / "ro";
     },
     true},
    {"no directory at all", [](const fs::path&) { return fs::path(); }, false},
};

TEST(KeyValueStoreRecovery, UnusableDirectoryLeavesAWorkingStoreInMemory) {
    for (const UnusableDirectory& c : kUnusableDirs) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && geteuid() == 0) {
            std::cout << "[ skipped case ] " << c.name << ": running as root\n";
            continue;
        }
        TempDir tmp;
        const fs::path dir = c.make(tmp.path());
        // Taken before the store opens, to compare afterwards. It stays empty when make left no
        // file.
        const std::string fileBefore = fs::exists(dir / "prefs.sqlite") ? readFile(dir / "prefs.sqlite") : "";
        rw::KeyValueStore store(dir);
        EXPECT_EQ(store.openStatus(), Status::InMemory);
        // An empty path tells callers that nothing is being kept on disk.
        EXPECT_TRUE(store.filePath().empty());
        const std::string& report = store.openReport();
        EXPECT_NE(report.find("memory"), std::string::npos) << report;
        // An empty string is found in any text, so the check would prove nothing for the case
        // without a directory.
        if (!dir.empty()) {
            EXPECT_NE(report.find(dir.string()), std::string::npos) << report;
        }
        EXPECT_EQ(report.find('\n'), std::string::npos) << report;

        EXPECT_TRUE(store.setInt("LEVEL_2_LOCKED", 0));
        EXPECT_TRUE(store.setString("name", "value"));
        // The stored 0 is read with default 9, so a lost write cannot look like success.
        EXPECT_EQ(store.getInt("LEVEL_2_LOCKED", 9), 0);
        EXPECT_EQ(store.getString("name"), "value");
        // Whatever was there is left alone.
        if (!fileBefore.empty()) {
            EXPECT_EQ(readFile(dir / "prefs.sqlite"), fileBefore);
        }
        EXPECT_TRUE(movedAside(tmp.path()).empty());
    }
}

}  // namespace
