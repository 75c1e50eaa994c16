#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Copies trees of objects for instantiate().
class Cloner {
public:
    /// The copy hangs under `parent`, but has had no call yet.
    static Object& copyInto(Object& original, Object& parent);
    static void wake(Object& copy) { copy.refreshActivity(); }

    /// While fields are being copied: the copy of a part of the tree; anything else as it is.
    template <class T>
    static Ref<T> remap(Ref<T> ref) {
        const Entity* target = ref.handle().entity();
        return target && target->twin_ ? Ref<T>(static_cast<T*>(target->twin_)) : ref;
    }

private:
    static std::unique_ptr<Object> copyShape(const Object& original);
    static void copyFields(Object& original);
    static void forgetTwins(Object& original);
};

} // namespace engine
