// The store on a disk that lets it down: full, read-only, holding a newer version's file, or shared with a
// second copy of the game. The player's values are never lost and never hidden.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/store/key_value_store.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace {

using rw::test::TempDir;
using rw::test::readFile;
using Status = rw::KeyValueStore::OpenStatus;
namespace fs = std::filesystem;

/// Every write to a file fails while it lives, as on a full disk (the size limit of the process is 0).
class FullDisk {
public:
    FullDisk() {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit none = m_saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

TEST(StoreOnAFullDisk, KeepsEveryValueReportsOnceAndWritesThemWhenThereIsRoom) {
    TempDir dir;
    {
        rw::KeyValueStore store(dir.path());
        ASSERT_EQ(store.openStatus(), Status::Opened) << store.openReport();
        store.setInt("LEVEL_2_LOCKED", 1);
        rw::test::LogCapture log;
        {
            FullDisk full;
            EXPECT_FALSE(store.setInt("LEVEL_2_LOCKED", 0));
            EXPECT_FALSE(store.setInt("ConsentGiven", 1));
            EXPECT_FALSE(store.setString("Policy", "accepted"));
        }
        // What was won stays won for the rest of the run, and the failure is one line, not one per write.
        EXPECT_EQ(store.getInt("LEVEL_2_LOCKED"), 0);
        EXPECT_EQ(store.getInt("ConsentGiven"), 1);
        EXPECT_EQ(store.getString("Policy"), "accepted");
        int errors = 0;
        for (const std::string& line : log.lines()) errors += line.rfind("error:", 0) == 0;
        EXPECT_EQ(errors, 1);
        // The disk has room again: the next write takes the waiting ones with it.
        EXPECT_TRUE(store.setInt("Music", 1));
    }
    rw::KeyValueStore reopened(dir.path());
    EXPECT_EQ(reopened.getInt("LEVEL_2_LOCKED", 9), 0);
    EXPECT_EQ(reopened.getInt("ConsentGiven"), 1);
    EXPECT_EQ(reopened.getString("Policy"), "accepted");
    EXPECT_EQ(reopened.getInt("Music"), 1);
}

TEST(StoreOnAFullDisk, ValuesWaitingInMemoryAreWrittenWhenTheStoreCloses) {
    TempDir dir;
    {
        rw::KeyValueStore store(dir.path());
        {
            FullDisk full;
            EXPECT_FALSE(store.setInt("LevelsUnlocked", 3));
            EXPECT_FALSE(store.deleteKey("Music"));
        }
    }
    rw::KeyValueStore reopened(dir.path());
    EXPECT_EQ(reopened.getInt("LevelsUnlocked"), 3);
}

/// Runs `check` in a child process that permission bits apply to (root is turned into nobody); true when it
/// returns true.
bool asUnprivileged(const std::function<bool()>& check) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(StoreReadOnly, AReadOnlyStoreIsReadAndChangesStayInMemory) {
    struct Case {
        const char* name;
        fs::perms folder, file;
    };
    const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms x = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const Case cases[] = {
        {"read-only folder and file", r | x, r},
        {"read-only file in a writable folder", fs::perms::all, r},
        {"read-only folder, writable file", r | x, fs::perms::all},
    };
    {
        // A root whose folders above the temporary one are closed to others (a chroot made by mktemp, say)
        // leaves nobody unable to reach any store: nothing here could be shown.
        TempDir probe;
        fs::permissions(probe.path(), fs::perms::all);
        if (!asUnprivileged([&] { return access(probe.path().c_str(), X_OK) == 0; }))
            GTEST_SKIP() << "an unprivileged user cannot reach " << probe.path() << " on this machine";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        fs::permissions(tmp.path(), fs::perms::all);  // the unprivileged child must reach the folder inside
        const fs::path dir = tmp.path() / "data";
        {
            rw::KeyValueStore store(dir);
            store.setInt("LEVEL_8_LOCKED", 0);
            store.setInt("IS_FIRST_TIME", 1);
        }
        fs::permissions(dir / "prefs.sqlite", c.file);
        fs::permissions(dir, c.folder);
        const std::string before = readFile(dir / "prefs.sqlite");
        EXPECT_TRUE(asUnprivileged([&] {
            rw::KeyValueStore store(dir);
            bool ok = store.openStatus() == Status::ReadOnly && store.getInt("LEVEL_8_LOCKED", 1) == 0 &&
                      store.getInt("IS_FIRST_TIME") == 1 &&
                      store.openReport().find("read-only") != std::string::npos &&
                      store.openReport().find('\n') == std::string::npos;
            store.setInt("LevelsUnlocked", 8);
            ok = ok && store.getInt("LevelsUnlocked") == 8;
            if (!ok) std::fprintf(stderr, "status %d: %s\n", int(store.openStatus()), store.openReport().c_str());
            return ok;
        }));
        EXPECT_EQ(readFile(dir / "prefs.sqlite"), before);
    }
}

/// A store file as a later version of the game might leave it, made with SQLite directly.
void makeStore(const fs::path& dir, const char* sql) {
    fs::create_directories(dir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

int64_t countOf(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    const int64_t n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return n;
}

TEST(StoreFromANewerVersion, IsKeptReadAndWrittenWithWhatItAddsLeftAlone) {
    constexpr const char* kOurs =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES ('LevelsUnlocked', 5);";
    struct Case {
        const char* name;
        std::string sql;
    };
    const Case cases[] = {
        {"an extra table", std::string(kOurs) + "CREATE TABLE achievements (name TEXT);"},
        {"an extra index", std::string(kOurs) + "CREATE INDEX prefs_by_value ON prefs (value);"},
        {"a trigger", std::string(kOurs) + "CREATE TABLE log (k); CREATE TRIGGER t AFTER UPDATE ON prefs "
                                           "BEGIN INSERT INTO log VALUES (new.key); END;"},
        {"a view", std::string(kOurs) + "CREATE VIEW unlocked AS SELECT value FROM prefs;"},
        {"an extra column", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value, changed INTEGER DEFAULT 7);"
                            "INSERT INTO prefs VALUES ('LevelsUnlocked', 5, 1);"},
        {"a rowid table without a unique key", "CREATE TABLE prefs (key TEXT, value);"
                                               "INSERT INTO prefs VALUES ('LevelsUnlocked', 5);"},
        {"a number stored as text", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT);"
                                    "INSERT INTO prefs VALUES ('LevelsUnlocked', '5');"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        makeStore(dir.path(), c.sql.c_str());
        const fs::path file = dir.path() / "prefs.sqlite";
        const int64_t objects = countOf(file, "SELECT count(*) FROM sqlite_schema");
        {
            rw::KeyValueStore store(dir.path());
            EXPECT_EQ(store.openStatus(), Status::Opened) << store.openReport();
            EXPECT_EQ(store.getInt("LevelsUnlocked"), 5);
            EXPECT_TRUE(store.setInt("LevelsUnlocked", 6));
            EXPECT_TRUE(store.setInt("Music", 1));
        }
        EXPECT_EQ(countOf(file, "SELECT count(*) FROM sqlite_schema"), objects) << "its tables are its own";
        rw::KeyValueStore reopened(dir.path());
        EXPECT_EQ(reopened.getInt("LevelsUnlocked"), 6);
        EXPECT_EQ(reopened.getInt("Music"), 1);
    }
    // Nothing was moved aside for any of them, and an extra column keeps its values.
    TempDir dir;
    makeStore(dir.path(), "CREATE TABLE prefs (key TEXT PRIMARY KEY, value, changed INTEGER DEFAULT 7);"
                          "INSERT INTO prefs VALUES ('LevelsUnlocked', 5, 1);");
    { rw::KeyValueStore(dir.path()).setInt("LevelsUnlocked", 6); }
    EXPECT_EQ(countOf(dir.path() / "prefs.sqlite", "SELECT changed FROM prefs WHERE key = 'LevelsUnlocked'"), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(StoreInUse, ASecondStoreOnTheFolderIsRefusedAndTheFirstKeepsItsValues) {
    TempDir dir;
    rw::KeyValueStore first(dir.path());
    ASSERT_EQ(first.openStatus(), Status::Opened);
    first.setInt("LevelsUnlocked", 2);
    {
        rw::KeyValueStore second(dir.path());
        EXPECT_EQ(second.openStatus(), Status::InUse);
        EXPECT_NE(second.openReport().find("in use by another copy of the game"), std::string::npos);
        EXPECT_NE(second.openReport().find(dir.path().string()), std::string::npos);
        EXPECT_FALSE(second.hasKey("LevelsUnlocked")) << "nothing is read";
        EXPECT_FALSE(second.setInt("LevelsUnlocked", 1)) << "nothing is written";
    }
    EXPECT_TRUE(first.setInt("LevelsUnlocked", 3));
    EXPECT_EQ(first.getInt("LevelsUnlocked"), 3);
}

}  // namespace
