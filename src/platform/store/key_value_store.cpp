// Index of this file:
//   opening: a file connection set up for durable writes, checked before use
//   recovery: an unreadable file is renamed aside (never deleted), an unusable directory means memory only
//   values: typed reads and writes through prepared statements
#include "platform/store/key_value_store.hpp"

#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/store/durable_files.hpp"
#include "platform/store/sqlite_statement.hpp"

namespace rw {

namespace {

// The value column has no declared type, so SQLite keeps each value as it was bound (INTEGER, REAL or TEXT)
// and a read can tell which type a key holds.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs ORDER BY key";

constexpr const char* kMemoryOnly = "settings are kept in memory for this run";

struct OpenError {
    int code = SQLITE_OK;
    std::string message;
};

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Codes that say the file itself cannot serve as a store; anything else (busy, full disk, I/O trouble) may
// pass, so such a file is left where it is.
bool fileIsUnusable(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
}

// The store writes floats widened to double, so they narrow back exactly. A finite value beyond float range
// came from elsewhere, and converting it would be undefined.
std::optional<float> asFloat(double value) {
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
    return float(value);
}

}  // namespace

struct KeyValueStore::Impl {
    sqlite3* db = nullptr;
    SqliteStatement select, upsert, remove, selectAll;
    std::filesystem::path file;
    OpenStatus status = OpenStatus::InMemory;
    std::string report;

    ~Impl() { close(); }

    void close() {
        select.finalize();
        upsert.finalize();
        remove.finalize();
        selectAll.finalize();
        sqlite3_close_v2(db);
        db = nullptr;
    }

    OpenError fail(int code, std::string message) {
        // Closing normally would fold a WAL companion into the file or drop it; a file that failed is moved
        // aside as it was found.
        if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        close();
        return {code, std::move(message)};
    }

    OpenError exec(const char* sql) {
        char* error = nullptr;
        int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        return {rc, std::move(message)};
    }

    // --- opening --------------------------------------------------------------------------------------------

    /// Opens, checks and configures the database at `target`; on failure the connection is closed again.
    /// Nothing is written to the file until it is known to be a store of ours (or empty), so a file that
    /// fails is moved aside exactly as it was found.
    std::optional<OpenError> tryOpen(const std::string& target) {
        int rc = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        // Another copy of the game may hold the lock for a moment; wait rather than fail the write.
        sqlite3_busy_timeout(db, 2000);
        if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
        if (auto e = checkIntegrity()) return fail(e->code, e->message);
        auto objects = countSchemaObjects();
        if (!objects) return fail(sqlite3_errcode(db), sqlite3_errmsg(db));
        if (objects->total != objects->prefsTables)
            return fail(SQLITE_NOTADB, "not a preference store: it holds other tables or indexes");
        if (objects->total == 0) {
            if (OpenError e = exec(kCreateTable); e.code != SQLITE_OK) return fail(e.code, e.message);
        }
        for (auto [stmt, sql] : {std::pair{&select, kSelect}, {&upsert, kUpsert}, {&remove, kDelete},
                                 {&selectAll, kSelectAll}}) {
            rc = stmt->prepare(db, sql);
            // A table of some other layout: as useless to us as a damaged file.
            if (rc != SQLITE_OK)
                return fail(SQLITE_NOTADB, fmt::format("not a preference store: {}", sqlite3_errmsg(db)));
        }
        // WAL with a full sync at each commit: a write is on disk before it returns.
        for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"}) {
            OpenError e = exec(pragma);
            if (e.code != SQLITE_OK) return fail(e.code, e.message);
        }
        return std::nullopt;
    }

    /// The first problem quick_check finds, on one line, with a count of the rest.
    std::optional<OpenError> checkIntegrity() {
        SqliteStatement check;
        int rc = check.prepare(db, "PRAGMA quick_check");
        std::vector<std::string> problems;
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = check.step();
            if (rc != SQLITE_ROW) break;
            std::string line = check.columnText(0);
            if (line != "ok" && line.rfind("***", 0) != 0) problems.push_back(std::move(line));
        }
        if (rc != SQLITE_DONE) return OpenError{rc, sqlite3_errmsg(db)};
        if (problems.empty()) return std::nullopt;
        std::string first = problems.front();
        for (char& c : first)
            if (c == '\n') c = ' ';
        if (problems.size() > 1) first += fmt::format(" (and {} more problems)", problems.size() - 1);
        return OpenError{SQLITE_CORRUPT, "damaged: " + first};
    }

    struct SchemaObjects {
        int64_t total = 0;
        int64_t prefsTables = 0;
    };
    std::optional<SchemaObjects> countSchemaObjects() {
        SqliteStatement count;
        if (count.prepare(db, "SELECT count(*), count(CASE WHEN type = 'table' AND name = 'prefs' THEN 1 END) "
                              "FROM sqlite_schema") != SQLITE_OK ||
            count.step() != SQLITE_ROW)
            return std::nullopt;
        return SchemaObjects{count.columnInt(0), count.columnInt(1)};
    }

    void openInMemory(std::string why) {
        status = OpenStatus::InMemory;
        report = std::move(why);
        file.clear();
        // Memory cannot fail to open short of running out of it; then every read gives its default and every
        // write reports its failure.
        (void)tryOpen(":memory:");
    }

    // --- recovery -------------------------------------------------------------------------------------------

    void open(const std::filesystem::path& directory) {
        if (directory.empty()) {
            openInMemory(fmt::format("no directory for the preference store; {}", kMemoryOnly));
            return;
        }
        std::error_code ec;
        std::filesystem::create_directories(directory, ec);
        if (ec) {
            openInMemory(fmt::format("cannot create preference directory {}: {}; {}", directory.string(),
                                     ec.message(), kMemoryOnly));
            return;
        }
        if (::access(directory.c_str(), W_OK | X_OK) != 0) {
            openInMemory(fmt::format("preference directory {} is not writable: {}; {}", directory.string(),
                                     std::strerror(errno), kMemoryOnly));
            return;
        }
        const std::filesystem::path target = directory / fileName;
        auto error = tryOpen(target.string());
        if (!error) {
            status = OpenStatus::Opened;
            file = target;
            kept();
            return;
        }
        if (!fileIsUnusable(error->code)) {
            openInMemory(fmt::format("cannot open preference store {}: {}; {}", target.string(), error->message,
                                     kMemoryOnly));
            return;
        }
        std::filesystem::path aside;
        if (std::string why = moveAside(target, aside); !why.empty()) {
            openInMemory(fmt::format("preference store {} is unreadable ({}) and cannot be moved aside: {}; {}",
                                     target.string(), error->message, why, kMemoryOnly));
            return;
        }
        if (auto again = tryOpen(target.string())) {
            openInMemory(fmt::format("preference store {} was unreadable ({}), moved to {}; a fresh one cannot "
                                     "be opened either ({}); {}",
                                     target.string(), error->message, aside.string(), again->message, kMemoryOnly));
            return;
        }
        status = OpenStatus::RecoveredCorrupt;
        file = target;
        kept();
        report = fmt::format("preference store {} was unreadable ({}); moved it to {} and started a fresh one",
                             target.string(), error->message, aside.string());
    }

    /// Renames the file and its WAL companions to `<file>.corrupt-<UTC time>[-n]`, keeping the companions
    /// paired with it so the old file can still be examined as it was. Empty on success, else the reason.
    static std::string moveAside(const std::filesystem::path& target, std::filesystem::path& aside) {
        auto taken = [](const std::filesystem::path& p) {
            std::error_code ec;
            return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
        };
        const std::string base = target.string() + ".corrupt-" + utcStamp();
        aside = base;
        // Two recoveries within one second must not overwrite the first file moved aside.
        for (int n = 2; taken(aside); ++n) {
            if (n > 99) return "no free name beside it";
            aside = base + "-" + std::to_string(n);
        }
        std::error_code ec;
        std::filesystem::rename(target, aside, ec);
        if (ec) return ec.message();
        for (const char* companion : {"-wal", "-shm"}) {
            std::filesystem::path from = target.string() + companion;
            if (!taken(from)) continue;
            std::filesystem::rename(from, aside.string() + companion, ec);
            // A stale WAL left beside a fresh file would be replayed into it, so this must not fail quietly.
            if (ec) return fmt::format("{}: {}", from.string(), ec.message());
        }
        return {};
    }

    // --- values ---------------------------------------------------------------------------------------------

    /// Runs the select for `key`; true with the statement on the row when the key exists.
    bool find(StatementUse& use, std::string_view key) const {
        use->bind(1, key);
        int rc = use->step();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) logError("read", key);
        return rc == SQLITE_ROW;
    }

    template <class V>
    bool write(std::string_view key, V value) {
        StatementUse use(upsert);
        use->bind(1, key);
        use->bind(2, value);
        if (use->step() == SQLITE_DONE) return kept();
        logError("store", key);
        return false;
    }

    /// A committed change: the file is handed on to wherever it must last (see durable_files.hpp).
    bool kept() const {
        if (!file.empty()) keepWrittenFiles();
        return true;
    }

    void logError(const char* what, std::string_view key) const {
        log::error("{}: cannot {} '{}': {}", file.empty() ? std::string("preference store (memory)") : file.string(),
                   what, key, db ? sqlite3_errmsg(db) : "the store could not be opened");
    }
};

KeyValueStore::KeyValueStore(const std::filesystem::path& directory) : m(std::make_unique<Impl>()) {
    m->open(directory);
}

KeyValueStore::KeyValueStore() : m(std::make_unique<Impl>()) { m->openInMemory({}); }

KeyValueStore::~KeyValueStore() = default;

std::filesystem::path KeyValueStore::defaultDirectory() {
    // Relative values are ignored, as the base-directory convention asks: they would depend on the working
    // directory the game happened to start in.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / "roadwright";
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".local" / "share" / "roadwright";
    return {};
}

KeyValueStore::OpenStatus KeyValueStore::openStatus() const { return m->status; }
const std::string& KeyValueStore::openReport() const { return m->report; }
const std::filesystem::path& KeyValueStore::filePath() const { return m->file; }

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
    StatementUse use(m->select);
    if (!m->find(use, key) || use->columnType(0) != SQLITE_INTEGER) return defaultValue;
    int64_t value = use->columnInt(0);
    // Only this store writes the file, always 32-bit values; anything wider was not written by the game.
    return value < INT_MIN || value > INT_MAX ? defaultValue : int(value);
}

float KeyValueStore::getFloat(std::string_view key, float defaultValue) const {
    StatementUse use(m->select);
    if (!m->find(use, key) || use->columnType(0) != SQLITE_FLOAT) return defaultValue;
    return asFloat(use->columnDouble(0)).value_or(defaultValue);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    StatementUse use(m->select);
    if (!m->find(use, key) || use->columnType(0) != SQLITE_TEXT) return std::string(defaultValue);
    return use->columnText(0);
}

bool KeyValueStore::hasKey(std::string_view key) const {
    StatementUse use(m->select);
    return m->find(use, key);
}

bool KeyValueStore::setInt(std::string_view key, int value) { return m->write(key, int64_t(value)); }
bool KeyValueStore::setFloat(std::string_view key, float value) { return m->write(key, double(value)); }
bool KeyValueStore::setString(std::string_view key, std::string_view value) { return m->write(key, value); }

bool KeyValueStore::deleteKey(std::string_view key) {
    StatementUse use(m->remove);
    use->bind(1, key);
    if (use->step() == SQLITE_DONE) return m->kept();
    m->logError("delete", key);
    return false;
}

std::vector<std::pair<std::string, std::string>> KeyValueStore::entries() const {
    std::vector<std::pair<std::string, std::string>> out;
    StatementUse use(m->selectAll);
    int rc;
    while ((rc = use->step()) == SQLITE_ROW) {
        // The type first: reading a value as text may convert it, and the type reads wrong after that.
        std::string value;
        if (use->columnType(1) == SQLITE_FLOAT) {
            double d = use->columnDouble(1);
            auto f = asFloat(d);
            value = f ? fmt::format("{}", *f) : fmt::format("{}", d);
        } else {
            value = use->columnText(1);
        }
        out.emplace_back(use->columnText(0), std::move(value));
    }
    if (rc != SQLITE_DONE) m->logError("list", "*");
    return out;
}

}  // namespace rw
