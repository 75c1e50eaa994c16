/*
 * On being enabled, hands each piece's model and tint to its meshes, and switches off the meshes
 * of a piece that has no model.
 */
#include "game/Scripts/MainGame/Hero/Garment.h"

#include "engine/content/Register.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

COMPONENT(Garment, Component) {
    REQUIRED(pieces);
}

void Garment::onEnable() {
    for (const GarmentPiece& piece : pieces) {
        for (const Ref<Mesh>& mesh : piece.on) {
            mesh->model = piece.model;
            mesh->tint = piece.tint;
            mesh->setEnabled(piece.model != nullptr);
        }
    }
}
