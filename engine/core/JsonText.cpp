// The one source that includes the JSON library, whose header is slow to compile.
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/JsonKeys.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Parsed = nlohmann::ordered_json;

/// Values are copied and freed recursively, so hostile nesting must not reach them: nothing lies
/// inside more than this many arrays and objects, though an empty one may be the last of them.
constexpr size_t kMaxDepth = 64;
constexpr const char* kNotJson = "the text is not JSON";
constexpr const char* kTooLarge = "the text holds too many entries in one array or object";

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
    jsonKeys::mergeRepeatedKeys(frame.members);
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
