#pragma once

#include "engine/storage/FileReplacer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// The device's key-value store. Integers, floats and texts are kept apart, even under one key.
/// Changes live in memory until commit(); what is left uncommitted is committed on destruction.
class Preferences {
public:
    /// A missing file is an empty store. A damaged one is too, and is set aside as "*.damaged".
    explicit Preferences(Path file,
                         std::unique_ptr<FileReplacer> disk = std::make_unique<FileReplacer>());
    ~Preferences();

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Whether the key holds a value of any type.
    bool has(std::string_view key) const;
    /// Removes the key's values of every type.
    void remove(std::string_view key);
    void clear();

    /// Writes the changes, if there are any. On failure it logs, keeps the old file and returns
    /// false; the changes stay in memory for the next commit.
    bool commit();

    /// Called after each commit that failed, but for the last one, on destruction.
    std::function<void()> onUnsaved;

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    void load();
    void decode(std::string_view bytes);
    std::string encode() const;
    void setDamagedFileAside();

    Path file_;
    std::unique_ptr<FileReplacer> disk_;
    Table<int> ints_;
    Table<float> floats_;
    Table<std::string> texts_;
    bool changed_ = false;
    bool fileIsDamaged_ = false;
};

} // namespace engine
