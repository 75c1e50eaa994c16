/*
 * Puts power-up models on a hero's bones and later finds them again by name. The name given in
 * SetModelUseItem is the only link, so removing or hiding a model takes the same name. Nothing
 * here keeps a list of worn models.
 */
#include "game/Scripts/Generals/HeroModels.h"

#include "engine/scene/Layers.h"
#include "game/Scripts/MainGame/Hero/ItemAddHero.h"

namespace Modules {
namespace {

/// Passes over a model that is on its way out, so that its replacement is found in the same frame.
Ref<Object> wornModel(Object& hero, std::string_view name) {
    // The walk goes on after a match, but the first one found is kept.
    Ref<Object> found;
    hero.forEachInTree([&](Object& each) {
        if (!found && each.name == name && !each.isDoomed())
            found = each;
    });
    return found;
}

} // namespace

Ref<Object> SetModelUseItem(Object& tran, std::string_view codeBody, Ref<Object> itemAdd,
                            std::string_view nameItem, bool autoScale) {
    const std::vector<SetupItemBody>& rows = itemAdd->get<ItemAddHero>()->setupItem;
    // Each row fits the template to one body: which bone it hangs on, and its offset, angles and
    // scale there. Row and bone are both looked up before the copy is made, so a failure leaves
    // the hero unchanged.
    const auto row = std::ranges::find(rows, codeBody, &SetupItemBody::codeBody);
    if (row == rows.end())
        return {};
    const Ref<Object> bone = tran.find(row->nameBoneAdd);
    if (!bone) {
        Log::info("go item null");
        return {};
    }
    Object& model = instantiate(itemAdd, bone);
    model.name = nameItem;
    model.setLocalPosition(row->localPoint);
    model.setLocalAngles(row->localAngle);
    // Multiplies the template's own scale instead of replacing it; without autoScale the copy
    // keeps that scale.
    if (autoScale)
        model.setLocalScale(model.localScale() * row->localScale);
    return model;
}

void RemoveModelUseItem(Object& tran, std::string_view nameItem) {
    if (const Ref<Object> model = wornModel(tran, nameItem))
        model->destroy();
}

Ref<Object> HideModelUseItem(Object& tran, std::string_view nameItem) {
    const Ref<Object> model = wornModel(tran, nameItem);
    if (model)
        model->setActive(false);
    return model;
}

void SetLayer(Object& parent, std::string_view layerName, bool includeChildren) {
    parent.layer = engine::layerNamed(layerName);
    if (includeChildren)
        parent.forEachInTree([&](Object& each) { each.layer = parent.layer; });
}

} // namespace Modules
