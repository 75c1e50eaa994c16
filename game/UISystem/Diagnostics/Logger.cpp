/*
 * Writes the game's log entries to a file, with time, type and stack trace. Creation claims the
 * single instance, empties the file and then starts listening, so the path is set before the first
 * entry arrives.
 */
#include "game/UISystem/Diagnostics/Logger.h"

#include "engine/content/Register.h"
#include "engine/core/Dates.h"
#include "engine/storage/Storage.h"
#include "game/UISystem/SingletonBehaviour.h"

#include <fstream>
#include <thread>

COMPONENT(Logger, Component) {
    FIELDS(logFileName);
}

void Logger::onCreate() {
    // A second Logger stops here, before it can empty the file the first one is writing.
    if (!claimInstance(Instance, *this))
        return;
    _logFilePath = engine::dataFolder() / logFileName;
    std::ofstream(_logFilePath, std::ios::trunc).close();
    // The local server's threads share the log, but not the game's clock.
    listener_.emplace(
        [this, gameThread = std::this_thread::get_id()](const engine::LogEntry& entry) {
            // Entries from other threads are dropped, as LogMessage reads the game's clock.
            if (std::this_thread::get_id() == gameThread)
                LogMessage(entry.message, entry.where, entry.type);
        });
}

void Logger::LogMessage(std::string_view condition, std::string_view stackTrace,
                        engine::LogType type) const {
    const std::string time = engine::formatTime(Time::localNow(), "MM/dd/yyyy HH:mm:ss");
    // The file is opened and closed for each entry, so no entry waits in a buffer here.
    std::ofstream(_logFilePath, std::ios::app | std::ios::binary) << fmt::format(
        "{0} - {1}: {2}\nStackTrace: {3}\n", time, nameOf(type), condition, stackTrace);
}
