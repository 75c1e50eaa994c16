#pragma once

#include "game/Prelude.h"

/// The models that power-ups put on a hero.
namespace Modules {

/// Hangs a copy of `itemAdd`, named `nameItem`, on a bone of the hero `tran`. Empty when the
/// template has no row for that body, or the hero no such bone.
Ref<Object> SetModelUseItem(Object& tran, std::string_view codeBody, Ref<Object> itemAdd,
                            std::string_view nameItem, bool autoScale = true);
void RemoveModelUseItem(Object& tran, std::string_view nameItem);
/// Returns the model, if the hero wears it.
Ref<Object> HideModelUseItem(Object& tran, std::string_view nameItem);

void SetLayer(Object& parent, std::string_view layerName, bool includeChildren = true);

} // namespace Modules
