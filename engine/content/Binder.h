#pragma once

#include "engine/content/Library.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace engine {

/// Turns the names in a field's text into what they stand for.
struct Binder {
    Library& library;
    Object* object = nullptr; ///< The object whose component is being read; none for an asset.

    /// "@name" is a template, "." this object and ".." its parent. Any other name is the nearest
    /// object so named: below this one, else below its parent, and so on up. "A/B" is B below A.
    Object& findObject(std::string_view path) const;

    /// Reads "Class.Method", "Class.Method(argument)" or "Name:Class.Method", several separated by
    /// ";". Without a name it takes the nearest such component. "Name:setActive(true)" switches an
    /// object.
    std::vector<BoundHandler> findHandlers(std::string_view text, bool eventHasValue) const;

    /// The object itself, or the T on it or else below it.
    template <class T>
    static Ref<T> part(Object& found) {
        if constexpr (std::is_same_v<T, Object>) {
            return found;
        } else {
            if (const Ref<T> component = found.getBelow<T>())
                return component;
            throw Error("{} has no {}", found.name, readableName(typeid(T)));
        }
    }
};

} // namespace engine
