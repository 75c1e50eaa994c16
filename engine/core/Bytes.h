#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

template <class T>
concept PlainData = std::is_trivially_copyable_v<T>;

/// Writes the binary form of baked content.
class ByteWriter {
public:
    template <PlainData T>
    void write(const T& value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <PlainData T>
    void writeList(const std::vector<T>& list) {
        write(std::uint32_t(list.size()));
        bytes_.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T));
    }

    void writeText(std::string_view text) {
        write(std::uint32_t(text.size()));
        bytes_.append(text);
    }

    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

/// Reads what ByteWriter wrote. Throws Error rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    template <PlainData T>
    T read() {
        T value{};
        const std::string_view bytes = take(sizeof value);
        std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

    template <PlainData T>
    std::vector<T> readList() {
        const std::string_view bytes = take(read<std::uint32_t>() * sizeof(T));
        std::vector<T> list(bytes.size() / sizeof(T));
        if (!list.empty())
            std::memcpy(list.data(), bytes.data(), bytes.size());
        return list;
    }

    std::string_view readText() { return take(read<std::uint32_t>()); }

    std::string_view rest() const { return rest_; }

private:
    std::string_view take(size_t count);

    std::string_view rest_;
};

/// A quick hash (FNV-1a) that is the same on every machine. Not for secrets.
std::uint64_t hashBytes(std::string_view bytes);

} // namespace engine
