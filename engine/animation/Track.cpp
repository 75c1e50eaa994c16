#include "engine/animation/Track.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"

#include <numbers>

namespace engine {
namespace {

using Property = Track::Property;

/// Reads "Class.field", or "Class.field.a" for the alpha of a colour.
void chooseField(Track& track, std::string_view path) {
    const std::vector<std::string_view> names = split(path, '.');
    track.component = names.size() < 2 ? nullptr : ComponentType::named(names[0]);
    track.field = track.component ? track.component->findField(names[1]) : nullptr;
    if (!track.field)
        throw Error("there is no field {}", path);
    const std::type_info& type = track.field->ops->type;
    if (type == typeid(Color))
        track.property = path.ends_with(".a") ? Property::Alpha : Property::Color;
    else
        track.property = type == typeid(float) ? Property::Number : Property::Text;
}

template <class T>
Vec4 readAs(std::string_view text, T value = {}) {
    parseValue(value, text);
    return toVec4(value);
}

Vec4 readValue(Property property, std::string_view text) {
    const bool isOneNumber = words(text).size() == 1;
    switch (property) {
    case Property::Position:
        return readAs(text, Vec3(0));
    case Property::Rotation:
        return readAs(text, Vec3(0)) * (isOneNumber ? toVec4(kForward) : Vec4(1));
    case Property::Scale:
        return readAs(text, Vec3(1));
    case Property::Color:
        return readAs<Color>(text);
    default:
        return readAs<float>(text);
    }
}

std::vector<float> evenTimes(size_t count) {
    std::vector<float> times;
    for (size_t i = 0; i < count; ++i)
        times.push_back(float(i) / float(std::max<size_t>(count - 1, 1)));
    return times;
}

void readKeys(Track& track, const Node& element, std::string_view text, bool isCyclic) {
    std::vector<Vec4> values;
    for (const std::string_view entry : splitList(text, true)) {
        values.push_back(track.isSwitched() ? Vec4(0) : readValue(track.property, entry));
        if (track.isSwitched())
            track.texts.emplace_back(entry);
        if (bool flag; track.property == Property::Active)
            parseValue(flag, entry);
    }
    const std::vector<float> even = evenTimes(values.size());
    track.keys = Spline(values.size() > 1 ? element.get("at", even) : even, values, isCyclic);
    if (element.find("ease"))
        track.ease = element.get<Ease>("ease");
}

void readWave(Track& track, const Node& element, std::string_view text) {
    if (track.isSwitched())
        throw Error("only numbers can wave");
    track.wave = {readValue(track.property, text), element.get("cycles", 1.f),
                  element.get("phase", 0.f)};
}

} // namespace

Vec4 Track::valueAt(float fraction) const {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    if (wave)
        return wave->amplitude * std::sin((fraction * wave->cycles + wave->phase) * kTurn);
    return isSwitched() ? Vec4(float(keys.keyAt(fraction))) : keys.at(fraction, ease);
}

void readTracks(const Node& element, bool isCyclic, std::vector<Track>& tracks) {
    constexpr std::pair<std::string_view, Property> kAttributes[] = {{"pos", Property::Position},
                                                                     {"rot", Property::Rotation},
                                                                     {"scale", Property::Scale},
                                                                     {"active", Property::Active},
                                                                     {"values", Property::Number}};
    if (element.tag != "track" && element.tag != "wave")
        throw Error("a clip holds only <track>, <wave> and <event>");
    element.allowOnly(
        "of pos rot scale active field values at ease absolute optional cycles phase");
    for (const auto& [attribute, property] : kAttributes) {
        const std::string* text = element.find(attribute);
        if (!text)
            continue;
        Track track{.objectName = element.get("of", std::string()),
                    .property = property,
                    .isAbsolute = element.get("absolute", false),
                    .isOptional = element.get("optional", false)};
        if (attribute == "values")
            chooseField(track, element.get("field"));
        if (element.tag == "wave")
            readWave(track, element, *text);
        else
            readKeys(track, element, *text, isCyclic);
        tracks.push_back(std::move(track));
    }
}

} // namespace engine
