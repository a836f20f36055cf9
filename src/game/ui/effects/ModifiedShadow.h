#pragma once

#include <vector>

#include "engine/ui/Shadow.h"
#include "game/core/Prelude.h"

namespace game::Pellwick::Outline {

/// The base of the outlines that draw their graphic several times behind itself, shifted and in the effect colour.
class ModifiedShadow : public Shadow {
public:
    using Shadow::Shadow;

    void ModifyMesh(Mesh& mesh) override;
    /// Adds the copies, in front of the given vertices in the list; the base adds none.
    virtual void ModifyVertices(std::vector<Vertex>& /*verts*/) {}

protected:
    /// Copies on a grid that reaches the effect distance in this many steps to each side.
    void AddGridOfCopies(std::vector<Vertex>& verts, int stepsX, int stepsY) const;
};

}  // namespace game::Pellwick::Outline
