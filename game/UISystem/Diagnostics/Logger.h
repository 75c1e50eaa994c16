#pragma once

#include "engine/core/Files.h"
#include "game/Prelude.h"

/// Copies the game's log into a file of the data folder, which it empties once for each launch. A
/// file that cannot be written is no reason to stop the game, so that goes unreported.
class Logger : public Component {
public:
    static inline Ref<Logger> Instance;

    std::string logFileName = "log.txt";

    void onCreate() override;
    void onDestroy() override { listener_.reset(); }

    void LogMessage(std::string_view condition, std::string_view stackTrace,
                    engine::LogType type) const;

private:
    engine::Path _logFilePath;
    std::optional<Log::Listener> listener_;
};
