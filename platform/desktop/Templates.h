#pragma once

#include "engine/content/Library.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace desktop {

/// Puts a stand-in's page into the scene, and returns its component.
template <class T>
T& openTemplate(std::string_view name) {
    const engine::Ref<engine::Object> original =
        engine::service<engine::Library>().loadTemplate(name);
    return *engine::instantiate(original).get<T>();
}

} // namespace desktop
