#pragma once

#include "engine/core/Cipher.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

/// How the reader merges the repeated keys of an object. It is written for any member whose key
/// compares and views as text, so that a test can count what merging does to the keys.
namespace engine::jsonKeys {

/// SipHash-1-3 under a key drawn at start, so that no sender can choose keys that all collide.
class KeyHash {
public:
    size_t operator()(std::string_view text) const {
        std::uint64_t v[4] = {kSecret[0] ^ 0x736f6d6570736575, kSecret[1] ^ 0x646f72616e646f6d,
                              kSecret[0] ^ 0x6c7967656e657261, kSecret[1] ^ 0x7465646279746573};
        const size_t whole = text.size() / 8 * 8;
        for (size_t index = 0; index < whole; index += 8)
            absorb(v, wordAt(text.substr(index, 8)));
        absorb(v, wordAt(text.substr(whole)) | std::uint64_t(text.size()) << 56);
        v[2] ^= 0xff;
        for (int round = 0; round < 3; ++round)
            mix(v);
        return size_t(v[0] ^ v[1] ^ v[2] ^ v[3]);
    }

private:
    static std::uint64_t wordAt(std::string_view bytes) {
        std::uint64_t word = 0;
        for (size_t index = 0; index < bytes.size(); ++index)
            word |= std::uint64_t(std::uint8_t(bytes[index])) << (8 * index);
        return word;
    }
    static void absorb(std::uint64_t (&v)[4], std::uint64_t word) {
        v[3] ^= word;
        mix(v);
        v[0] ^= word;
    }
    static void mix(std::uint64_t (&v)[4]) {
        v[0] += v[1], v[1] = std::rotl(v[1], 13), v[1] ^= v[0], v[0] = std::rotl(v[0], 32);
        v[2] += v[3], v[3] = std::rotl(v[3], 16), v[3] ^= v[2];
        v[0] += v[3], v[3] = std::rotl(v[3], 21), v[3] ^= v[0];
        v[2] += v[1], v[1] = std::rotl(v[1], 17), v[1] ^= v[2], v[2] = std::rotl(v[2], 32);
    }

    static inline const std::array<std::uint64_t, 2> kSecret = [] {
        std::array<std::uint64_t, 2> key{};
        const std::string bytes = secureRandomBytes(sizeof key);
        std::memcpy(key.data(), bytes.data(), sizeof key);
        return key;
    }();
};

/// Up to this size an object looks for a repeated key pair by pair, which needs no memory.
constexpr size_t kFewMembers = 16;

template <class Member>
bool keysDiffer(const std::vector<Member>& members) {
    for (size_t index = 1; index < members.size(); ++index)
        for (size_t earlier = 0; earlier < index; ++earlier)
            if (members[earlier].first == members[index].first)
                return false;
    return true;
}

/// A repeated key keeps its first place and its last value, as the library's own reading does.
template <class Member>
void mergeRepeatedKeys(std::vector<Member>& members) {
    using Key = decltype(Member::first);
    if (members.size() <= kFewMembers && keysDiffer(members))
        return;
    const auto hash = [](const Key* key) { return KeyHash()(std::string_view(*key)); };
    const auto equal = [](const Key* left, const Key* right) { return *left == *right; };
    std::unordered_map<const Key*, size_t, decltype(hash), decltype(equal)> firstOf(members.size(),
                                                                                    hash, equal);
    std::vector<bool> dropped(members.size());
    for (size_t index = 0; index < members.size(); ++index) {
        const auto [first, isNew] = firstOf.try_emplace(&members[index].first, index);
        if (!isNew) {
            members[first->second].second = std::move(members[index].second);
            dropped[index] = true;
        }
    }
    size_t kept = 0;
    for (size_t index = 0; index < members.size(); ++index)
        if (!dropped[index] && kept++ != index)
            members[kept - 1] = std::move(members[index]);
    members.resize(kept);
}

} // namespace engine::jsonKeys
