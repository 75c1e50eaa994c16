/*
 * Registers the component; objectCheck is required because onCreate copies it.
 */
#include "game/Scripts/MainGame/Hero/AddChangeMesh.h"

#include "engine/content/Register.h"

COMPONENT(AddChangeMesh, Component) {
    REQUIRED(objectCheck);
}
