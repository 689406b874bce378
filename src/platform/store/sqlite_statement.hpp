#pragma once
// A prepared statement that binds its parameters and always resets after use, so the store never builds SQL
// from values and never leaves a statement holding a read lock between calls.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace rw {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// SQLITE_OK or the error code of the failed prepare.
    int prepare(sqlite3* db, const char* sql);
    void finalize();

    void bind(int index, std::string_view text);
    void bind(int index, int64_t value);
    void bind(int index, double value);
    /// SQLITE_ROW, SQLITE_DONE or an error code; SQLITE_MISUSE when never prepared.
    int step();
    /// Ready for the next use: clears the bindings and the running state.
    void reset();

    int columnType(int column) const { return sqlite3_column_type(m_stmt, column); }
    int64_t columnInt(int column) const { return sqlite3_column_int64(m_stmt, column); }
    double columnDouble(int column) const { return sqlite3_column_double(m_stmt, column); }
    std::string columnText(int column) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
};

/// Resets the statement when the scope ends, whatever path leaves it.
class StatementUse {
public:
    explicit StatementUse(SqliteStatement& s) : m_stmt(s) {}
    ~StatementUse() { m_stmt.reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    SqliteStatement* operator->() { return &m_stmt; }

private:
    SqliteStatement& m_stmt;
};

}  // namespace rw
