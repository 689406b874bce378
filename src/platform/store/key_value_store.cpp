// Index of this file:
//   opening: the folder's lock, then a file connection set up for durable writes, or read-only
//   recovery: a file that is not a readable database is renamed aside (never deleted)
//   values: every value in memory; writes go through to the file, and wait in memory while it refuses them
#include "platform/store/key_value_store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <variant>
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
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
// An update, then an insert when no row changed: this works on any table with a key and a value column,
// a later version's extra columns and constraints included, and leaves those columns as they were.
constexpr const char* kUpdate = "UPDATE prefs SET value = ?2 WHERE key = ?1";
constexpr const char* kInsert = "INSERT INTO prefs (key, value) VALUES (?1, ?2)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

constexpr const char* kMemoryOnly = "settings are kept in memory for this run";

struct OpenError {
    int code = SQLITE_OK;
    std::string message;
};

using Stored = std::variant<int64_t, double, std::string>;

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Codes that say the file itself is not a readable database; anything else (busy, full disk, I/O trouble)
// may pass, so such a file is left where it is.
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

/// A number written as text (by hand, or by another version): the whole text must be the number.
std::optional<double> numberIn(const std::string& text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double d = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
    return d;
}

/// Holds an exclusive lock on a folder while it lives; the kernel drops it when the process ends, however.
class FolderLock {
public:
    enum class Result { Held, Taken, Unsupported };
    Result take(const std::filesystem::path& folder) {
        m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0) return Result::Unsupported;
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) return Result::Held;
        const bool taken = errno == EWOULDBLOCK;
        release();
        return taken ? Result::Taken : Result::Unsupported;
    }
    void release() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }
    ~FolderLock() { release(); }

private:
    int m_fd = -1;
};

}  // namespace

struct KeyValueStore::Impl {
    sqlite3* db = nullptr;
    SqliteStatement update, insert, remove;
    std::filesystem::path file;
    OpenStatus status = OpenStatus::InMemory;
    std::string report;
    FolderLock lock;

    std::map<std::string, Stored, std::less<>> values;
    /// Keys whose value (or deletion) the file does not hold yet.
    std::set<std::string, std::less<>> unsaved;
    bool failureReported = false;

    ~Impl() {
        if (!unsaved.empty() && flush() && failureReported)
            log::info("{}: the values kept in memory are written", file.string());
        close();
    }

    void close() {
        update.finalize();
        insert.finalize();
        remove.finalize();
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

    /// Opens, checks and configures the database at `target` for writing, and reads its values; on failure
    /// the connection is closed again. Nothing is written to the file until it is known to be a readable
    /// database, so a file that fails is moved aside exactly as it was found. `readOnly` comes back true
    /// when the file turned out not to be writable.
    std::optional<OpenError> tryOpen(const std::string& target, bool& readOnly) {
        int rc = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        // Another copy of the game may hold the lock for a moment; wait rather than fail the write.
        sqlite3_busy_timeout(db, 2000);
        if (sqlite3_db_readonly(db, "main") == 1) {
            readOnly = true;
            return fail(SQLITE_READONLY, "the file is read-only");
        }
        if (auto e = checkIntegrity()) return fail(e->code, e->message);
        // A later version may have added tables, indexes, triggers or columns: they are left alone, and only
        // a missing table of ours is created.
        if (OpenError e = exec(kCreateTable); e.code != SQLITE_OK) return fail(e.code, e.message);
        if (auto e = readValues()) return fail(e->code, e->message);
        for (auto [stmt, sql] : {std::pair{&update, kUpdate}, {&insert, kInsert}, {&remove, kDelete}}) {
            rc = stmt->prepare(db, sql);
            if (rc != SQLITE_OK) return fail(SQLITE_READONLY, fmt::format("its table cannot be written: {}", sqlite3_errmsg(db)));
        }
        // WAL with a full sync at each commit: a write is on disk before it returns.
        for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"}) {
            OpenError e = exec(pragma);
            if (e.code != SQLITE_OK) return fail(e.code, e.message);
        }
        return std::nullopt;
    }

    /// Reads the values of a file that cannot be written. A WAL file in a read-only folder cannot make its
    /// shared-memory companion; then it is read as an unchanging file, which it is while we hold its folder.
    std::optional<OpenError> tryOpenReadOnly(const std::string& target) {
        std::optional<OpenError> e;
        for (const std::string& name : {target, "file:" + target + "?immutable=1"}) {
            const int flags = SQLITE_OPEN_READONLY | (name == target ? 0 : SQLITE_OPEN_URI);
            const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
            e = rc == SQLITE_OK ? checkIntegrity() : OpenError{rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
            if (!e) e = readValues();
            if (!e) return std::nullopt;
            fail(e->code, e->message);
        }
        return e;
    }

    /// The first problem the integrity check finds, on one line, with a count of the rest. The full check, not
    /// quick_check: keys out of order on a page pass the quick one, and a write to such a file can miss
    /// the row it replaces and be read back as the old value. Our file is a few pages, so it costs nothing.
    std::optional<OpenError> checkIntegrity() {
        SqliteStatement check;
        int rc = check.prepare(db, "PRAGMA integrity_check");
        std::vector<std::string> problems;
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = check.step();
            if (rc != SQLITE_ROW) break;
            // A problem may come in one row with the "*** in database main ***" heading before it.
            std::istringstream row(check.columnText(0));
            for (std::string line; std::getline(row, line);)
                if (line != "ok" && line.rfind("***", 0) != 0) problems.push_back(std::move(line));
        }
        if (rc != SQLITE_DONE) return OpenError{rc, sqlite3_errmsg(db)};
        if (problems.empty()) return std::nullopt;
        std::string first = problems.front();
        if (problems.size() > 1) first += fmt::format(" (and {} more problems)", problems.size() - 1);
        return OpenError{SQLITE_CORRUPT, "damaged: " + first};
    }

    /// Every row of the table into memory. A table of ours that is missing reads as empty.
    std::optional<OpenError> readValues() {
        SqliteStatement all;
        int rc = all.prepare(db, kSelectAll);
        if (rc != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(db);
            if (message.rfind("no such table", 0) == 0) return std::nullopt;
            return OpenError{SQLITE_READONLY, "its table cannot be read: " + message};
        }
        values.clear();
        while ((rc = all.step()) == SQLITE_ROW) {
            // The type first: reading a value as text may convert it, and the type reads wrong after that.
            Stored v;
            switch (all.columnType(1)) {
                case SQLITE_INTEGER: v = all.columnInt(1); break;
                case SQLITE_FLOAT: v = all.columnDouble(1); break;
                default: v = all.columnText(1); break;
            }
            values.insert_or_assign(all.columnText(0), std::move(v));
        }
        if (rc != SQLITE_DONE) return OpenError{rc, sqlite3_errmsg(db)};
        return std::nullopt;
    }

    void openInMemory(std::string why) {
        if (status != OpenStatus::InUse) status = OpenStatus::InMemory;
        report = std::move(why);
        file.clear();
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
        // Two copies of the game writing one file would each keep values the other overwrites.
        if (lock.take(directory) == FolderLock::Result::Taken) {
            status = OpenStatus::InUse;
            openInMemory(fmt::format("preference directory {} is in use by another copy of the game",
                                     directory.string()));
            return;
        }
        const std::filesystem::path target = directory / fileName;
        const bool exists = std::filesystem::exists(std::filesystem::symlink_status(target, ec));
        const bool folderWritable = ::access(directory.c_str(), W_OK | X_OK) == 0;
        const std::string folderError = folderWritable ? "" : std::strerror(errno);
        bool readOnly = !folderWritable || (exists && ::access(target.c_str(), W_OK) != 0);
        std::optional<OpenError> error;
        if (!readOnly) error = tryOpen(target.string(), readOnly);
        if (readOnly) {
            if (!exists) {
                openInMemory(fmt::format("preference directory {} is not writable: {}; {}", directory.string(),
                                         folderError, kMemoryOnly));
                return;
            }
            error = tryOpenReadOnly(target.string());
            if (!error) {
                status = OpenStatus::ReadOnly;
                file = target;
                report = fmt::format("preference store {} is read-only; playing with its values, changes are "
                                     "kept in memory for this run",
                                     target.string());
                return;
            }
            if (!folderWritable || !fileIsUnusable(error->code)) {
                openInMemory(fmt::format("cannot read preference store {}: {}; {}", target.string(),
                                         error->message, kMemoryOnly));
                return;
            }
        }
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
        values.clear();
        std::filesystem::path aside;
        if (std::string why = moveAside(target, aside); !why.empty()) {
            openInMemory(fmt::format("preference store {} is unreadable ({}) and cannot be moved aside: {}; {}",
                                     target.string(), error->message, why, kMemoryOnly));
            return;
        }
        bool unused = false;
        if (auto again = tryOpen(target.string(), unused)) {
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

    bool writable() const { return status == OpenStatus::Opened || status == OpenStatus::RecoveredCorrupt; }

    const Stored* find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }

    /// Writes one key's memory value (or its deletion) to the file.
    bool writeThrough(const std::string& key) {
        auto it = values.find(key);
        if (it == values.end()) {
            StatementUse use(remove);
            use->bind(1, key);
            return use->step() == SQLITE_DONE;
        }
        for (SqliteStatement* stmt : {&update, &insert}) {
            StatementUse use(*stmt);
            use->bind(1, key);
            std::visit([&](const auto& v) { use->bind(2, v); }, it->second);
            if (use->step() != SQLITE_DONE) return false;
            if (sqlite3_changes(db) > 0) return true;
        }
        return true;
    }

    /// Every unsaved key in one transaction; true when the file holds them all.
    bool flush() {
        if (!writable() || !db) return unsaved.empty();
        if (exec("BEGIN IMMEDIATE").code != SQLITE_OK) return false;
        for (const std::string& key : unsaved)
            if (!writeThrough(key)) {
                exec("ROLLBACK");
                return false;
            }
        if (exec("COMMIT").code != SQLITE_OK) {
            exec("ROLLBACK");
            return false;
        }
        unsaved.clear();
        kept();
        return true;
    }

    /// A committed change: the file is handed on to wherever it must last (see durable_files.hpp).
    void kept() const {
        if (!file.empty()) keepWrittenFiles();
    }

    /// After a change in memory: true once the file holds it. Without a file the change is all there is.
    bool commit(std::string_view key) {
        if (status == OpenStatus::InMemory && file.empty() && !db) return true;
        if (!writable()) return false;
        unsaved.emplace(key);
        if (flush()) {
            if (failureReported) {
                log::info("{}: the disk takes writes again; the values kept in memory are written", file.string());
                failureReported = false;
            }
            return true;
        }
        if (!failureReported) {
            log::error("{}: cannot store '{}': {}; it and later changes are kept in memory and written when the "
                       "disk takes them",
                       file.string(), key, sqlite3_errmsg(db));
            failureReported = true;
        }
        return false;
    }

    bool set(std::string_view key, Stored value) {
        values.insert_or_assign(std::string(key), std::move(value));
        return commit(key);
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
    const Stored* v = m->find(key);
    std::optional<double> n;
    if (const auto* i = v ? std::get_if<int64_t>(v) : nullptr) n = double(*i);
    if (const auto* s = v ? std::get_if<std::string>(v) : nullptr) n = numberIn(*s);
    // Only this store writes the file, always 32-bit values; anything wider was not written by the game.
    if (!n || *n != std::floor(*n) || *n < INT_MIN || *n > INT_MAX) return defaultValue;
    return int(*n);
}

float KeyValueStore::getFloat(std::string_view key, float defaultValue) const {
    const Stored* v = m->find(key);
    std::optional<double> n;
    if (const auto* d = v ? std::get_if<double>(v) : nullptr) n = *d;
    if (const auto* s = v ? std::get_if<std::string>(v) : nullptr) n = numberIn(*s);
    if (!n) return defaultValue;
    return asFloat(*n).value_or(defaultValue);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    const Stored* v = m->find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

bool KeyValueStore::hasKey(std::string_view key) const { return m->find(key) != nullptr; }

bool KeyValueStore::setInt(std::string_view key, int value) { return m->set(key, int64_t(value)); }
bool KeyValueStore::setFloat(std::string_view key, float value) { return m->set(key, double(value)); }
bool KeyValueStore::setString(std::string_view key, std::string_view value) {
    return m->set(key, std::string(value));
}

bool KeyValueStore::deleteKey(std::string_view key) {
    auto it = m->values.find(key);
    if (it != m->values.end()) m->values.erase(it);
    return m->commit(key);
}

std::vector<std::pair<std::string, std::string>> KeyValueStore::entries() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, v] : m->values) {
        std::string text;
        if (const auto* i = std::get_if<int64_t>(&v)) text = fmt::format("{}", *i);
        if (const auto* d = std::get_if<double>(&v)) {
            auto f = asFloat(*d);
            text = f ? fmt::format("{}", *f) : fmt::format("{}", *d);
        }
        if (const auto* s = std::get_if<std::string>(&v)) text = *s;
        out.emplace_back(key, std::move(text));
    }
    return out;
}

}  // namespace rw
