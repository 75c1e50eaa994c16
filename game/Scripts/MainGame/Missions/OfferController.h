#pragma once

#include "game/Prelude.h"

/// What the mission's and the challenge's box share: asking the score server for an offer, and
/// accepting or cancelling it.
class OfferController : public Component {
public:
    Ref<Object> messageBox, parentContent, textNoContent;
    Ref<Object> buttonApply, buttonCancel; ///< One of them shows.

    /// Shows the record in use and starts its progress anew, or else asks for an offer.
    void StartShowMessage();

    void ButtonApplyCancelClick();
    void ButtonCloseClick();

protected:
    /// One kind's part of the shared state.
    struct Records {
        std::string &inUse, &offered, &completed;
        bool& acceptsAtOnce;
        const std::string& link;
        void (*save)();
        void (*resetProgress)();
    };

    virtual Records records() const = 0;
    /// Fills the box from a record. Returns false if that is not valid.
    virtual bool SetValueContent(std::string_view record) = 0;

private:
    void requestOffer();
    void showOffer(const std::string& record);
    void accept();
    void cancel();
    void showView(bool hasContent);
};
