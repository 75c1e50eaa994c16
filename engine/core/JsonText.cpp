// The one source that includes the JSON library, whose header is slow to compile.
#include "engine/core/Cipher.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <bit>
#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

using Parsed = nlohmann::ordered_json;

/// Values are copied and freed recursively, so hostile nesting must not reach them: nothing lies
/// inside more than this many arrays and objects, though an empty one may be the last of them.
constexpr size_t kMaxDepth = 64;
/// Up to this size an object looks for a repeated key pair by pair, which needs no memory.
constexpr size_t kFewMembers = 16;
constexpr const char* kNotJson = "the text is not JSON";
constexpr const char* kTooLarge = "the text holds too many entries in one array or object";

bool isRepeated(const std::vector<Json::Member>& members, size_t index) {
    for (size_t earlier = 0; earlier < index; ++earlier)
        if (members[earlier].first == members[index].first)
            return true;
    return false;
}

bool keysDiffer(const std::vector<Json::Member>& members) {
    for (size_t index = 1; index < members.size(); ++index)
        if (isRepeated(members, index))
            return false;
    return true;
}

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

/// A repeated key keeps its first place and its last value, as the library's own reading does.
void mergeRepeatedKeys(std::vector<Json::Member>& members) {
    if (members.size() <= kFewMembers && keysDiffer(members))
        return;
    std::unordered_map<std::string_view, size_t, KeyHash> firstOf(members.size());
    std::vector<bool> dropped(members.size());
    for (size_t index = 0; index < members.size(); ++index) {
        const auto [first, isNew] = firstOf.try_emplace(members[index].first, index);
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

/// Builds a Json from the library's stream of tokens, with no tree of the library's own between,
/// so that each token costs the same however much came before it.
class Builder {
public:
    using Library = nlohmann::json;

    bool null() { return add(Json()); }
    bool boolean(bool flag) { return add(flag); }
    bool number_integer(std::int64_t number) { return add(number); }
    bool number_unsigned(std::uint64_t number) {
        return add(std::in_range<std::int64_t>(number) ? Json(std::int64_t(number))
                                                       : Json(double(number)));
    }
    bool number_float(double number, const std::string&) { return add(number); }
    bool string(std::string& text) { return add(std::move(text)); }
    bool binary(Library::binary_t&) { return fail(kNotJson); }
    bool start_object(size_t) { return open(true); }
    bool key(std::string& name) {
        frames_.back().key = std::move(name);
        return true;
    }
    bool end_object();
    bool start_array(size_t) { return open(false); }
    bool end_array();
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) {
        return fail(kNotJson);
    }

    Json root;
    const char* failure = nullptr;

private:
    struct Frame {
        bool isObject = false;
        std::vector<Json> items;
        std::vector<Json::Member> members;
        std::string key;
    };

    bool open(bool isObject);
    bool add(Json value);
    bool fail(const char* why) {
        failure = failure ? failure : why;
        return false;
    }

    std::vector<Frame> frames_;
};

bool Builder::open(bool isObject) {
    if (frames_.size() > kMaxDepth)
        return fail(kNotJson);
    frames_.push_back({.isObject = isObject});
    return true;
}

bool Builder::end_object() {
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    mergeRepeatedKeys(frame.members);
    return add(Json::object(std::move(frame.members)));
}

bool Builder::end_array() {
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    return add(Json::array(std::move(frame.items)));
}

bool Builder::add(Json value) {
    if (frames_.empty()) {
        root = std::move(value);
        return true;
    }
    if (frames_.size() > kMaxDepth)
        return fail(kNotJson);
    Frame& frame = frames_.back();
    if (frame.items.size() + frame.members.size() >= Json::kMostEntries)
        return fail(kTooLarge);
    if (frame.isObject)
        frame.members.emplace_back(std::move(frame.key), std::move(value));
    else
        frame.items.push_back(std::move(value));
    return true;
}

/// Returns what is wrong with the text, if anything.
const char* read(std::string_view text, Json& json) {
    // The library takes a NUL byte for the end of the text, and would ignore what follows it.
    if (text.find('\0') != std::string_view::npos)
        return kNotJson;
    Builder builder;
    if (!Builder::Library::sax_parse(text, &builder))
        return builder.failure ? builder.failure : kNotJson;
    json = std::move(builder.root);
    return nullptr;
}

template <class Scalar>
void append(std::string& out, const Scalar& value) {
    out += Parsed(value).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

void append(std::string& out, std::monostate) {
    out += "null";
}

void append(std::string& out, const std::vector<Json>& items) {
    out += '[';
    for (const Json& item : items)
        out.append(&item == items.data() ? "" : ",").append(item.dump());
    out += ']';
}

void append(std::string& out, const std::vector<Json::Member>& members) {
    out += '{';
    for (const Json::Member& member : members) {
        out += &member == members.data() ? "" : ",";
        append(out, member.first);
        out.append(":").append(member.second.dump());
    }
    out += '}';
}

} // namespace

Json Json::parse(std::string_view text) {
    Json json;
    const char* failure = read(text, json);
    if (failure == kTooLarge)
        throw TooLarge("{}, more than {}", failure, kMostEntries);
    if (failure)
        throw Error("{}", failure);
    return json;
}

Json Json::parseOrNull(std::string_view text) {
    Json json;
    if (read(text, json))
        return {};
    return json; // Moved, where the conditional operator would copy it.
}

std::string Json::dump() const {
    std::string out;
    std::visit([&](const auto& value) { append(out, value); }, value_);
    return out;
}

} // namespace engine
