#pragma once

#include "game/Scripts/Localization/AllLanguages.h"

// What the run scene's pages and boxes all do.

/// Shows a text in the classic language and its font for titles and buttons. A label that
/// content gave a display font keeps that.
void showTitle(Ref<Text> label, std::string_view text);
/// The same, in its font for notes.
void showNote(Ref<Text> label, std::string_view text);

inline void showTitle(Ref<Text> label, const ClassicText& text) {
    showTitle(label, text.now());
}
inline void showNote(Ref<Text> label, const ClassicText& text) {
    showNote(label, text.now());
}

/// Switches the box on and plays its opening.
void openBox(Ref<Object> box);
/// Plays the box's closing, at whose end it switches itself off.
void closeBox(Ref<Object> box);

/// For an object that a scene may do without.
void setActiveIfPresent(Ref<Object> object, bool active);

/// Whether the back key went down in this frame.
bool wasBackPressed();
/// The same, for a page that the key leaves: the page that follows does not hear of it.
bool takeBackPress();

/// The T of the descendant with that name; throws when there is none.
template <class T>
T& partOf(Ref<Object> object, std::string_view name) {
    return *object->find(name)->get<T>();
}
