#pragma once

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "server/core/Json.h"

struct sqlite3;

namespace server {

/// What the database throws when a statement or the opening fails.
struct DatabaseError : engine::Error {
    using Error::Error;
};

/// The same, when the disk that holds the database has no room left.
struct DiskFull : DatabaseError {
    using DatabaseError::DatabaseError;
};

/// One SQLite connection. Values reach it only as parameters bound to a statement's "?" marks;
/// a null one binds NULL.
/// Not safe to share between threads: go through Services::transact.
class Database {
public:
    Database(const engine::Path& file, const std::string& schema);

    /// Runs a statement, and returns its rows as objects keyed by column name.
    Json run(const char* sql, const auto&... values) { return execute(sql, {Json(values)...}); }

    /// The first row, or null.
    Json row(const char* sql, const auto&... values) {
        const Json rows = run(sql, values...);
        return rows.empty() ? Json() : rows.front();
    }

    /// The first column of the first row; 0 when there is none or it is null.
    std::int64_t number(const char* sql, const auto&... values) {
        const Json first = row(sql, values...);
        return first.is_null() || first.front().is_null() ? 0 : first.front().get<std::int64_t>();
    }

    /// Runs statements that take no values, as one transaction.
    void runScript(const std::string& script);
    void rollBack() noexcept;

private:
    Json execute(const char* sql, std::initializer_list<Json> values);
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace server
