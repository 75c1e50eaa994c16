#pragma once

#include "game/Prelude.h"

/// The base of a service that exists once and outlives its scene. T is the subclass itself, which
/// registers as `COMPONENT(T, Component)`. An onCreate of its own starts with CheckInstance.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Without one in the scene, makes one that has none of its content's values.
    static Ref<T> Instance() {
        if (!instance_)
            instance_ = findActive();
        if (!instance_) {
            const std::string name = engine::readableName(typeid(T));
            Log::error("{}is nothing", name);
            instance_ = Object::create(name).add<T>();
        }
        return instance_;
    }

    void onCreate() override { CheckInstance(); }

protected:
    /// Keeps the instance across scenes; any other copy destroys its component, and gets false.
    bool CheckInstance() {
        const bool isInstance = Instance().get() == this;
        if (isInstance)
            object().keepAcrossScenes();
        else
            destroy();
        return isInstance;
    }

private:
    SingletonBehaviour() = default;
    friend T;

    static Ref<T> findActive() {
        for (const Ref<T>& candidate : world().root().getAllBelow<T>())
            if (candidate->object().isActiveInScene())
                return candidate;
        return {};
    }

    static inline Ref<T> instance_;
};

/// For a persistent component with a static instance of its own: the first becomes that instance
/// and outlives its scene, while any later one destroys its object and gets false.
template <class T>
bool claimInstance(Ref<T>& instance, T& component) {
    if (instance) {
        component.object().destroy();
        return false;
    }
    instance = component;
    component.object().keepAcrossScenes();
    return true;
}
