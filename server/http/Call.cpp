/*
 * Reads a request's body members as bounded texts and numbers, and cuts lists into pages from
 * them. Numbers pass through text and then wholeNumber, so a member sent as 5 or as "5" reads the
 * same. Rewards go to the asking account's wallet.
 */
#include "server/http/Call.h"

#include "engine/core/Strings.h"
#include "server/players/Rewards.h"

namespace server {
namespace {

constexpr size_t kLongestText = 512;
constexpr std::int64_t kLargestPage = 100;

std::int64_t pageSize(const Call& call, const char* name) {
    const std::int64_t size = call.number(name);
    require(size >= 1 && size <= kLargestPage && call.number("page") >= 1, "No such page.");
    return size;
}

} // namespace

std::int64_t wholeNumber(std::string_view text) {
    if (text.empty())
        return 0;
    // The game writes a score with the decimal mark of the player's language.
    constexpr const char* kBadNumber = "The request holds a bad number.";
    const double value =
        required(engine::parseNumber<double>(engine::replaceAll(text, ",", ".")), kBadNumber);
    // Infinity and NaN are refused before the clamp, as converting NaN to an integer is undefined.
    require(std::isfinite(value), kBadNumber);
    // Clamped first, then cut towards zero: "-3,9" gives -3, and "1E+12" gives 2147483647.
    return std::int64_t(std::clamp<double>(value, -INT32_MAX, INT32_MAX));
}

std::string Call::text(const char* name) const {
    const auto found = body.find(name);
    if (found == body.end() || found->is_null())
        return "";
    require(found->is_primitive(), "The request is malformed.");
    const std::string text = found->is_string() ? found->get<std::string>() : toText(*found);
    // The limit counts bytes, not characters.
    require(text.size() <= kLongestText, "The request is too long.");
    return text;
}

std::int64_t Call::number(const char* name) const {
    return wholeNumber(text(name));
}

Json Call::pageOf(const Json& list, const char* sizeName) const {
    const std::int64_t size = pageSize(*this, sizeName);
    const std::int64_t count = std::ssize(list);
    // For 45 entries at 20 a page, page 3 covers 40 to 45. Page 4 would start at 60, is held to 45
    // and comes out empty. The product cannot overflow, as number stays within 32 bits and the
    // size within 100.
    const std::int64_t first = std::min((number("page") - 1) * size, count);
    // NOLINTNEXTLINE(modernize-return-braced-init-list): braces would read as a JSON array.
    return Json(list.begin() + first, list.begin() + std::min(first + size, count));
}

Json Call::paged(const char* listName, const Json& list) const {
    // Refuses a size of 0 before the division below. Rounding up gives (45 + 19) / 20 = 3 pages,
    // and an empty list has 0.
    const std::int64_t size = pageSize(*this, "limit");
    return {{listName, pageOf(list)},
            {"totalRecords", list.size()},
            {"totalPages", (std::ssize(list) + size - 1) / size}};
}

void Call::pay(const Json& reward, const std::string& reason) const {
    services.wallets.add(account, goodsOf(reward), reason);
}

} // namespace server
