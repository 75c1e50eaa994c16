#pragma once

#include "game/Scripts/Localization/AllLanguages.h"

/// One tab of the hero page: a row of thumbnails, the description of the pick, and the button that
/// selects or buys it. Wares are counted as their templates are listed.
class Shelf : public Component {
public:
    Ref<Object> itemTemp; ///< The template of a thumbnail.
    Ref<Object> content;
    Ref<Text> textNote, textValue;
    Ref<Image> iconSale;
    Ref<Object> iconPrice;
    Color colorError = Color::rgb(0xff0000);

    void pickWhatIsInUse();
    /// Builds the thumbnails anew, and shows the pick.
    void open();
    void pick(size_t index);

    /// Selects the pick, buying it first if need be.
    void ButtonCoinClick();

protected:
    struct Ware {
        std::string id;
        float cost;
        ClassicText note;
        Asset<Sprite> iconSale;
    };

    /// This kind's part of the shared state.
    struct Choice {
        const std::vector<Ref<Object>>& templates;
        std::string& inUse;
        std::vector<std::string>& owned;
        void (*saveInUse)();
        void (*saveOwned)();
    };

    virtual Choice choice() const = 0;
    virtual Ware ware(size_t index) const = 0;
    virtual void addThumbnailModel(size_t index, Object& stand) const = 0;
    virtual void showLarge(size_t index) const = 0;

private:
    Routine addThumbnails();
    void showPick();
    void showValue();
    bool owns(const std::string& id) const;
    void keep(const std::string& id) const;
    void ShowMessageError();
    void ResetValueOrigin();

    size_t indexChoose = 0;
    std::optional<Color> colorOrigin; ///< The label's own, while an error shows on it.
};
