/*
 * Converts between the texts of expressions and numbers, colours and truth values, and runs the
 * functions that expressions call. callFunction() looks the name up in a constant table, checks
 * the count of arguments and passes them on in a Call, which reads each as the type that the
 * function wants. Results become texts again, so one call can be the argument of another.
 */
#include "tools/packer/Functions.h"

#include "engine/content/Values.h"

#include <algorithm>
#include <cmath>

namespace packer {
namespace {

using engine::Color;

// Views the caller's arguments, so it must not outlive them. The index is not checked here;
// callFunction() has compared the count by then.
struct Call {
    std::span<const std::string> arguments;
    engine::RandomSource& random;

    double number(size_t index) const { return toNumber(arguments[index]); }
    Color color(size_t index) const {
        Color value;
        parseValue(value, arguments[index]);
        return value;
    }
    std::vector<std::string_view> list() const { return engine::splitList(arguments[0]); }
};

std::string fromColor(Color color) {
    const auto byte = [](float channel) {
        // Channels outside 0 to 1 are clamped first. Red 1, green 0.5 and blue 0 give #ff8000,
        // with two more digits only if alpha is below 1.
        return std::lround(std::clamp(channel, 0.f, 1.f) * 255);
    };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b)) +
           (color.a < 1 ? fmt::format("{:02x}", byte(color.a)) : "");
}

std::string entryAt(const std::vector<std::string_view>& list, long index) {
    if (list.empty())
        throw engine::Error("the list is empty");
    const long count = long(list.size());
    // Wraps round at both ends: with three entries, index 3 gives the first and -1 the last, as
    // (-1 + 3) % 3 = 2.
    return std::string(list[size_t((index % count + count) % count)]);
}

std::string pick(Call call) {
    // A single argument is a list to choose from; several are the choices themselves.
    const auto choices =
        call.arguments.size() == 1
            ? call.list()
            : std::vector<std::string_view>(call.arguments.begin(), call.arguments.end());
    return entryAt(choices, call.random.range(0, int(choices.size())));
}

std::string mix(Call call) {
    // The first argument decides between colours and numbers. mix(0, 10, 0.25) gives 2.5.
    if (call.arguments[0].starts_with('#'))
        return fromColor(engine::mix(call.color(0), call.color(1), float(call.number(2))));
    return fromNumber(std::lerp(call.number(0), call.number(1), call.number(2)));
}

std::string shade(Call call) {
    const auto amount = float(call.number(1));
    // The limit takes over the colour's alpha, so mixing leaves that alone. An amount of -0.25
    // goes a quarter of the way to black, 0.25 as far to white.
    const Color limit = Color::rgb(amount < 0 ? 0x000000 : 0xFFFFFF).withAlpha(call.color(0).a);
    return fromColor(engine::mix(call.color(0), limit, std::abs(amount)));
}

constexpr int kAnyCount = -1;

struct Function {
    std::string_view name;
    int argumentCount;
    std::string (*call)(Call);
};

// Each count must cover the indices that its function reads. Angles are in degrees. The index of
// at is floored, so 1.7 means entry 1 and -0.5 the last entry.
constexpr Function kFunctions[] = {
    {"sin", 1, [](Call c) { return fromNumber(std::sin(glm::radians(c.number(0)))); }},
    {"cos", 1, [](Call c) { return fromNumber(std::cos(glm::radians(c.number(0)))); }},
    {"abs", 1, [](Call c) { return fromNumber(std::abs(c.number(0))); }},
    {"floor", 1, [](Call c) { return fromNumber(std::floor(c.number(0))); }},
    {"sqrt", 1, [](Call c) { return fromNumber(std::sqrt(c.number(0))); }},
    {"min", 2, [](Call c) { return fromNumber(std::min(c.number(0), c.number(1))); }},
    {"max", 2, [](Call c) { return fromNumber(std::max(c.number(0), c.number(1))); }},
    {"rand", 2,
     [](Call c) { return fromNumber(std::lerp(c.number(0), c.number(1), c.random.unit())); }},
    {"pick", kAnyCount, pick},
    {"at", 2, [](Call c) { return entryAt(c.list(), std::lround(std::floor(c.number(1)))); }},
    {"count", 1, [](Call c) { return std::to_string(c.list().size()); }},
    {"mix", 3, mix},
    {"shade", 2, shade},
    {"alpha", 2, [](Call c) { return fromColor(c.color(0).withAlpha(float(c.number(1)))); }},
};

} // namespace

double toNumber(std::string_view value) {
    double number = 0;
    engine::parseValue(number, value);
    return number;
}

std::string fromNumber(double number) {
    constexpr double kPrecision = 1e6;
    // Rounding to six decimals turns 0.1 + 0.2 into 0.3. Adding 0.0 turns a negative zero into 0;
    // as "-0" it would count as true in isTrue().
    return fmt::format("{:.10g}", std::round(number * kPrecision) / kPrecision + 0.0);
}

bool isTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "false";
}

std::string callFunction(std::string_view name, std::span<const std::string> arguments,
                         engine::RandomSource& random) {
    const Function* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions))
        throw engine::Error("there is no function {}", name);
    if (function->argumentCount != kAnyCount && function->argumentCount != int(arguments.size()))
        throw engine::Error("{} takes {} arguments", name, function->argumentCount);
    return function->call({arguments, random});
}

} // namespace packer
