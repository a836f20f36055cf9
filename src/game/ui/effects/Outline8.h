#pragma once

#include "game/ui/effects/ModifiedShadow.h"

namespace game::Pellwick::Outline {

/// An outline of eight copies, one towards each side and corner.
class Outline8 : public ModifiedShadow {
public:
    using ModifiedShadow::ModifiedShadow;

    void ModifyVertices(std::vector<Vertex>& verts) override {
        if (IsActiveAndEnabled()) AddGridOfCopies(verts, 1, 1);
    }
};

}  // namespace game::Pellwick::Outline
