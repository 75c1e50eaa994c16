#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace engine {
class Object;
class Text;
class TextInput;
} // namespace engine

namespace desktop {

/// Stands in for a phone's account chooser: the player picks or types an e-mail, or cancels. The
/// recent addresses are kept apart from the game's preferences, which a logout clears.
class AccountSheet final : public engine::Component {
public:
    using OnClosed = std::function<void(const std::optional<std::string>& email)>;

    std::vector<engine::Ref<engine::Object>> accountRow;
    engine::Ref<engine::TextInput> emailField;
    engine::Ref<engine::Object> invalidNote;

    static void open(OnClosed onClosed);

    void onStart() override;

    void Pick(int row);
    void Continue();
    void Cancel();

private:
    void close(const std::optional<std::string>& email);

    OnClosed onClosed_;
    std::vector<std::string> accounts_;
};

} // namespace desktop
