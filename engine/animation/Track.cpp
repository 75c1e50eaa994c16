/*
 * Reads <track> and <wave> elements into tracks and works out a track's value at a fraction of the
 * clip. readTracks makes one track for each source attribute it finds, and readTrack parses its
 * values into a spline or a wave. Values of every kind become four numbers, so gain and axis are
 * plain multiplications. Texts are the exception: they stay in a list of their own, and the keys
 * only tell which one is due.
 */
#include "engine/animation/Track.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"

#include <numbers>

namespace engine {
namespace {

using Property = Track::Property;

/// Reads "Class.field", or "Class.field.a" for the alpha of a colour.
void chooseField(Track& track, std::string_view path) {
    // "Class.field" needs at least two names; a path with fewer ends in the same error as an
    // unknown class or field.
    const std::vector<std::string_view> names = split(path, '.');
    track.component = names.size() < 2 ? nullptr : ComponentType::named(names[0]);
    track.field = track.component ? track.component->findField(names[1]) : nullptr;
    if (!track.field)
        throw Error("there is no field {}", path);
    const std::type_info& type = track.field->ops->type;
    // The ".a" ending counts only for a colour. A field that is neither a colour nor a float is
    // switched as text.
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
        // A lone number is an angle about kForward: the product clears the other axes.
        return readAs(text, Vec3(0)) * (isOneNumber ? toVec4(kForward) : Vec4(1));
    case Property::Scale:
        return readAs(text, Vec3(1));
    case Property::Color:
        return readAs<Color>(text);
    case Property::Active:
        return readAs<bool>(text);
    // A placeholder that gives the spline one value for each text; the text itself is in
    // track.texts.
    case Property::Text:
        return Vec4(0);
    default:
        return readAs<float>(text);
    }
}

std::vector<float> evenTimes(size_t count) {
    std::vector<float> times;
    times.reserve(count);
    // Three values get the times 0, 0.5 and 1. The lower limit of 1 keeps a single value from
    // dividing by 0 and puts it at time 0.
    for (size_t i = 0; i < count; ++i)
        times.push_back(float(i) / float(std::max<size_t>(count - 1, 1)));
    return times;
}

/// Reads the values of one attribute, which are multiplied by `gain`.
void readKeys(Track& track, const Node& element, std::string_view text, Vec4 gain, bool isCyclic) {
    std::vector<Vec4> values;
    for (const std::string_view entry : splitList(text, true)) {
        if (track.property == Property::Text)
            track.texts.emplace_back(entry);
        values.push_back(readValue(track.property, entry) * gain);
    }
    const std::vector<float> even = evenTimes(values.size());
    // A single value ignores "at" and holds for the whole clip. With more, the spline throws if
    // the number of times differs.
    track.keys = Spline(values.size() > 1 ? element.get("at", even) : even, values, isCyclic);
    if (element.find("ease"))
        track.ease = element.get<Ease>("ease");
}

/// An attribute that makes a track. With an axis, its values are single numbers along that.
struct Source {
    std::string_view attribute;
    Property property;
    Vec4 axis{1};
};

constexpr Source kSources[] = {
    {"pos", Property::Position},
    {"x", Property::Position, {1, 0, 0, 0}},
    {"y", Property::Position, {0, 1, 0, 0}},
    {"z", Property::Position, {0, 0, 1, 0}},
    {"rot", Property::Rotation},
    {"pitch", Property::Rotation, {1, 0, 0, 0}},
    {"yaw", Property::Rotation, {0, 1, 0, 0}},
    {"roll", Property::Rotation, {0, 0, 1, 0}},
    {"scale", Property::Scale},
    {"active", Property::Active},
    {"values", Property::Number},
};

Track readTrack(const Node& element, const Source& source, bool isCyclic) {
    // An attribute with an axis is parsed as a plain number for now. Otherwise a lone "yaw" value
    // would be read as a rotation and land on kForward.
    Track track{.objectName = element.get("of", std::string()),
                .property = source.axis == Vec4(1) ? source.property : Property::Number,
                .isAbsolute = element.get("absolute", false),
                .isOptional = element.get("optional", false),
                .phase = element.get("phase", 0.f)};
    if (source.attribute == "values")
        chooseField(track, element.get("field"));
    const std::string text = element.get(source.attribute);
    // For "x" the text "2" is read as 2 in all four numbers, and the axis leaves (2, 0, 0, 0).
    const Vec4 gain = source.axis * element.get("gain", 1.f);
    if (element.tag == "track")
        readKeys(track, element, text, gain, isCyclic);
    else if (track.property == Property::Active || track.property == Property::Text)
        throw Error("only numbers can wave");
    else
        track.wave = {readValue(track.property, text) * gain, element.get("cycles", 1.f)};
    // Puts back the real property after parsing. A track with a field keeps what chooseField
    // found.
    if (!track.field)
        track.property = source.property;
    return track;
}

} // namespace

Vec4 Track::valueAt(float fraction) const {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    // With 2 cycles and no phase, the fraction 0.125 is a quarter turn, where the sine reaches the
    // full amplitude.
    if (wave)
        return wave->amplitude * std::sin((fraction * wave->cycles + phase) * kTurn);
    // Without a phase the fraction is not wrapped, because fract(1) is 0 and the clip would end on
    // its first key. With a phase of 0.25, the fraction 0.9 wraps to 0.15.
    const float time = phase == 0 ? fraction : glm::fract(fraction + phase);
    if (property == Property::Text)
        return Vec4(float(keys.keyAt(time)));
    // Active is held from key to key, since a blend between on and off has no meaning.
    return property == Property::Active ? keys.held(time) : keys.at(time, ease);
}

void readTracks(const Node& element, bool isCyclic, std::vector<Track>& tracks) {
    if (element.tag != "track" && element.tag != "wave")
        throw Error("a clip holds only <track>, <wave> and <event>");
    element.allowOnly("of pos x y z rot pitch yaw roll scale active field values "
                      "at ease gain phase cycles absolute optional");
    // One element may give several tracks: "x" and "yaw" together make two, which share its times,
    // gain, phase and easing.
    for (const Source& source : kSources)
        if (element.find(source.attribute))
            tracks.push_back(readTrack(element, source, isCyclic));
}

} // namespace engine
