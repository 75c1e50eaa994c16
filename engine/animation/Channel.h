#pragma once

#include "engine/animation/Track.h"
#include "engine/scene/Object.h"

namespace engine {

/// One property of one object that clips move. It remembers the rest value, which is the one that
/// it finds when it first writes, and the value that a cross-fade starts from.
class Channel {
public:
    /// The object or component below `root` that the track moves. Empty if it is missing and the
    /// track is optional; otherwise that throws.
    static Ref<Entity> findTarget(Object& root, const Track& track);

    Channel(Ref<Entity> target, const Track& track)
        : target_(target), property_(track.property), field_(track.field) {}

    bool serves(Ref<Entity> target, const Track& track) const {
        return target_ == target && property_ == track.property && field_ == track.field;
    }

    /// For the start of a clip: the fade begins at what shows now.
    void beginFade();
    /// Adds a track to this frame's value.
    void gather(const Track& track, float fraction);
    /// Writes this frame's value. Without one the property returns to rest, and is then left alone.
    void apply(float weight);

private:
    void flip(const Track& track, size_t key);
    /// What adds nothing to the sum.
    Vec4 neutral(Vec4 rest) const;
    /// The sum of the tracks laid over the rest value.
    Vec4 combined(Vec4 rest, Vec4 sum) const;
    Vec4 blended(Vec4 start, Vec4 goal, float weight) const;
    Vec4 read() const;
    void write(Vec4 value) const;

    Object& object() const { return static_cast<Object&>(*target_); }
    template <class T>
    T& field() const {
        return *static_cast<T*>(field_->address(static_cast<Component&>(*target_)));
    }

    Ref<Entity> target_;
    Track::Property property_;
    const FieldInfo* field_ = nullptr;
    std::optional<Vec4> rest_; ///< A rotation is kept as a quaternion, here and in fadeStart_.
    std::optional<Vec4> fadeStart_;
    std::optional<Vec4> sum_;
    std::optional<size_t> shownKey_;
    bool isAbsolute_ = false;
    bool isAwayFromRest_ = false;
};

} // namespace engine
