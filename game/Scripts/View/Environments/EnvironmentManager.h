#pragma once

#include "game/Prelude.h"
#include "game/Scripts/View/Environments/Environment.h"

/// Knows the environment of the run being launched or played, and owns its pool of
/// chunks. The first one made is kept across scenes; later copies remove themselves.
class EnvironmentManager final : public Component {
public:
    using Environment = ::Environment;

    static inline Ref<EnvironmentManager> Instance;

    Environment CurrentEnvironemnt = Environment::City;

    static Environment current() { return Instance->CurrentEnvironemnt; }
    /// Whether the current environment is any of these.
    template <class... Choices>
    static bool isIn(Choices... choices) {
        return ((current() == choices) || ...);
    }

    void onCreate() override;

    /// A value that names no environment changes nothing.
    void changeEnvironment(Environment environment);
    /// Replaces the last launch's pool with an empty object that carries a CreatePoolTerrains.
    Object& renewPool(Environment environment);

private:
    Ref<Object> pool_;
};
