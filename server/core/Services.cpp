/*
 * Builds the objects that the server's areas share and runs work on them as serialized database
 * transactions. It also derives repeatable random draws and picture addresses from the settings
 * and the port.
 */
#include "server/core/Services.h"

#include "engine/core/Bytes.h"

#include <fmt/format.h>

namespace server {
namespace {

/// A database of the previous version has a table that this one has not.
void upgrade(Database& db, const engine::Path& catalogueFolder) {
    if (db.number("SELECT count(*) FROM sqlite_schema WHERE name = 'marks'") != 0)
        db.runScript(engine::readFile(catalogueFolder / "upgrade.sql"));
}

} // namespace

// Members are built in the order the struct declares them, not the order written here. The cipher
// must read `chosen` before settings moves from it, and the catalogue and database need settings
// to be ready.
Services::Services(const engine::Path& dataFolder, int port, const engine::Clock& clock,
                   Settings chosen)
    : clock(clock), address(fmt::format("http://127.0.0.1:{}", port)),
      cipher(chosen.cipherKey, chosen.cipherVector), settings(std::move(chosen)),
      catalogue(settings.catalogueFolder),
      db(std::filesystem::absolute(dataFolder) / "server.sqlite",
         engine::readFile(settings.catalogueFolder / "schema.sql")),
      accounts(db, clock), wallets(db, clock), claims(db), messages(db, clock) {
    // Comes last, as it needs the open database with the current schema applied.
    upgrade(db, settings.catalogueFolder);
}

void Services::transact(const std::function<void()>& action) {
    // Held until after the commit or rollback. The mutex is not recursive, so an action must not
    // call transact again.
    const std::scoped_lock lock(mutex_);
    db.run("BEGIN IMMEDIATE");
    try {
        action();
        // Inside the try, so that a failed commit is rolled back too.
        db.run("COMMIT");
    } catch (...) {
        db.rollBack();
        throw;
    }
}

engine::RandomSource Services::draws(std::string_view subject) const {
    return engine::RandomSource(settings.seed ^ engine::hashBytes(subject));
}

std::string Services::pictureAddress(const std::string& name) const {
    return name.empty() ? name : fmt::format("{}/pictures/{}.png", address, name);
}

} // namespace server
