/*
 * Opens a successful envelope, changes the payload inside and seals it again, so that the damage
 * shows only after decryption. The random choices are seeded from the payload's text, so equal
 * payloads are damaged alike.
 */
#include "server/http/Spoiler.h"

#include "engine/core/Bytes.h"
#include "engine/core/Cipher.h"
#include "engine/core/RandomSource.h"

namespace server {
namespace {

constexpr int kOneMemberIn = 4;

// Falls back to null when the draw has the type of the value: "abc" that draws "text" becomes
// null. A null that draws null stays null.
Json ofAnotherType(const Json& value, engine::RandomSource& random) {
    const Json others[] = {nullptr, "text", -7, 1e300, true, Json::array({1}), Json::object()};
    const Json& other = others[random.range(0, int(std::size(others)))];
    return other.type() == value.type() ? Json() : other;
}

void spoil(Json& value, Fault fault, engine::RandomSource& random) {
    if (!value.is_structured())
        return;
    for (auto member = value.begin(); member != value.end();) {
        // The range excludes its upper bound, so 0 comes up in one of four draws. A member that is
        // replaced is not descended into.
        if (random.range(0, kOneMemberIn) != 0) {
            spoil(*member++, fault, random);
        } else if (fault == Fault::MissingMembers) {
            member = value.erase(member);
        } else {
            *member = ofAnotherType(*member, random);
            ++member;
        }
    }
}

void lengthen(Json& value) {
    if (!value.is_structured())
        return;
    // Inner lists grow first, so the copies made below carry them at full length.
    for (Json& member : value)
        lengthen(member);
    if (!value.is_array() || value.empty() || !value.front().is_object())
        return;
    // With 3 entries given, index 3 repeats entry 0 and index 4 repeats entry 1.
    for (size_t given = value.size(), at = given; at < kLongList; ++at)
        value.push_back(value[at % given]);
}

} // namespace

Reply spoiled(Reply reply, Fault fault, const engine::Cipher& cipher) {
    if (fault != Fault::WrongTypes && fault != Fault::MissingMembers && fault != Fault::LongLists)
        return reply;
    // Parsing does not throw here: a body that is not JSON yields a value without "data", and the
    // reply goes back unchanged.
    const Json envelope = Json::parse(reply.body, nullptr, false);
    if (!envelope.contains("data") || !envelope["data"].is_string() || envelope["code"] != kOk)
        return reply;
    const std::string text = cipher.decrypt(engine::fromBase64(textOf(envelope, "data")));
    engine::RandomSource random(engine::hashBytes(text));
    Json payload = Json::parse(text);
    if (fault == Fault::LongLists)
        lengthen(payload);
    else
        spoil(payload, fault, random);
    return Reply::success(cipher, textOf(envelope, "message"), payload);
}

} // namespace server
