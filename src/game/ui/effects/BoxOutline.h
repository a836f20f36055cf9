#pragma once

#include "game/ui/effects/ModifiedShadow.h"

namespace game::Pellwick::Outline {

/// An outline of copies on a grid that fills the box of the effect distance.
class BoxOutline : public ModifiedShadow {
public:
    static constexpr int maxHalfSampleCount = 20;
    using ModifiedShadow::ModifiedShadow;

    // The number of copies to each side.
    int halfSampleCountX() const { return m_halfSampleCountX; }
    void SetHalfSampleCountX(int value);
    int halfSampleCountY() const { return m_halfSampleCountY; }
    void SetHalfSampleCountY(int value);

    void ModifyVertices(std::vector<Vertex>& verts) override;

private:
    int m_halfSampleCountX = 1;
    int m_halfSampleCountY = 1;
};

}  // namespace game::Pellwick::Outline
