#pragma once

#include "game/ui/effects/ModifiedShadow.h"

namespace game::Pellwick::Outline {

/// An outline of copies on rings out to the effect distance; each ring has more of them than the one inside it.
class CircleOutline : public ModifiedShadow {
public:
    using ModifiedShadow::ModifiedShadow;

    int circleCount() const { return m_circleCount; }
    void SetCircleCount(int value);
    int firstSample() const { return m_firstSample; }
    void SetFirstSample(int value);
    int sampleIncrement() const { return m_sampleIncrement; }
    void SetSampleIncrement(int value);

    void ModifyVertices(std::vector<Vertex>& verts) override;

private:
    int m_circleCount = 2;
    int m_firstSample = 4;
    int m_sampleIncrement = 2;
};

}  // namespace game::Pellwick::Outline
