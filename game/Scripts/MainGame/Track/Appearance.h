#pragma once

#include "game/Prelude.h"

/// Lets an obstacle or a pickup decide whether it appears in this pass. Returns whether the object
/// is one of these.
bool startPass(Object& object);

/// Draws whether the object appears. If not, hides it and starts its substitute, which may be an
/// obstacle, a pickup, a group of pickups or missing. A match leaves nothing to chance.
bool winsDraw(Object& object, int percentShow, Ref<Object> substitute);

/// Whether something that begins at this z may be laid out now. While no run is on, the space in
/// front of the hero stays clear.
bool hasRoomToAppear(float nearZ);
