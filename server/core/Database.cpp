/*
 * Wraps one SQLite connection and turns rows into JSON. The constructor opens the file and applies
 * the schema. After that each statement is prepared, bound, stepped to its end and finalized
 * within one call to execute, so no cursor outlives it. Failures go through check, which reads the
 * connection's latest error and must therefore run before any other call on that connection.
 */
#include "server/core/Database.h"

#include "engine/core/Error.h"

#include <sqlite3.h>

#include <cerrno>

namespace server {
namespace {

constexpr int kBusyMilliseconds = 2000;

int bindValue(sqlite3_stmt* statement, int index, const Json& value) {
    if (value.is_null())
        return sqlite3_bind_null(statement, index);
    if (!value.is_string()) {
        // A boolean is stored as 1 or 0, and a fraction loses its decimals. An array or object
        // makes get throw.
        const std::int64_t number = value.is_boolean() ? value == true : value.get<std::int64_t>();
        return sqlite3_bind_int64(statement, index, number);
    }
    const auto& text = value.get_ref<const std::string&>();
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the bound values must
    // live until the last step. The caller's list does, as execute steps before it returns.
    return sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_STATIC);
}

Json readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_TEXT:
        return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    default:
        return std::int64_t(sqlite3_column_int64(statement, column));
    }
}

Json readRow(sqlite3_stmt* statement) {
    Json row = Json::object();
    // Rows are keyed by column name, so two columns with the same name would leave only the later
    // value.
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row[sqlite3_column_name(statement, column)] = readColumn(statement, column);
    return row;
}

} // namespace

Database::Database(const engine::Path& file, const std::string& schema)
    : connection_(nullptr, sqlite3_close) {
    namespace fs = std::filesystem;
    fs::create_directories(file.parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand back a connection even when opening fails. Owning it first lets check read
    // its message, and closes it when check throws.
    connection_.reset(opened);
    check(result == SQLITE_OK);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    check(sqlite3_exec(opened, schema.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
}

void Database::runScript(const std::string& script) {
    // Takes the write lock at the start, so waiting for another writer happens here and not
    // halfway through. The script must not begin a transaction itself, as SQLite does not nest
    // them.
    run("BEGIN IMMEDIATE");
    if (sqlite3_exec(connection_.get(), script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        run("COMMIT");
        return;
    }
    try {
        check(false); // Before the rollback, which would replace the reason.
    } catch (const DatabaseError&) {
        rollBack();
        throw;
    }
}

void Database::rollBack() noexcept {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

Json Database::execute(const char* sql, std::initializer_list<Json> values) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in the text is prepared; anything after its semicolon is ignored.
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Json& value : values)
        check(bindValue(statement, ++index, value) == SQLITE_OK);

    Json rows = Json::array();
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(readRow(statement));
    check(result == SQLITE_DONE);
    return rows;
}

void Database::check(bool succeeded) const {
    if (succeeded)
        return;
    sqlite3* connection = connection_.get();
    const char* message = sqlite3_errmsg(connection);
    // The connection is null when SQLite could not allocate it. A full disk may also surface as a
    // plain I/O error, which only the system's errno tells apart.
    if (connection &&
        (sqlite3_errcode(connection) == SQLITE_FULL || sqlite3_system_errno(connection) == ENOSPC))
        throw DiskFull("database: {}", message);
    throw DatabaseError("database: {}", message);
}

} // namespace server
