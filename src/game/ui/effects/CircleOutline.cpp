/*
 * Puts copies of the mesh behind it on evenly spaced rings; the setters keep the counts in range
 * and mark the vertices for rebuilding.
 */
#include "game/ui/effects/CircleOutline.h"

namespace game::Pellwick::Outline {

void CircleOutline::SetCircleCount(int value) {
    m_circleCount = std::max(value, 1);
    SetVerticesDirty();
}

void CircleOutline::SetFirstSample(int value) {
    m_firstSample = std::max(value, 2);
    SetVerticesDirty();
}

void CircleOutline::SetSampleIncrement(int value) {
    m_sampleIncrement = std::max(value, 1);
    SetVerticesDirty();
}

void CircleOutline::ModifyVertices(std::vector<Vertex>& verts) {
    if (!IsActiveAndEnabled()) return;
    // Taken before the loop, because the list grows with each copy while only the original
    // vertices are to be copied.
    const size_t count = verts.size();
    // Sums the copies of all rings as an arithmetic series: the defaults give rings of 4 and 6,
    // and (2 * 1 + 4 * 2) * 2 / 2 = 10.
    const int total = (m_sampleIncrement * (m_circleCount - 1) + m_firstSample * 2) * m_circleCount / 2;
    verts.reserve((total + 1) * count);
    for (int ring = 1; ring <= m_circleCount; ++ring) {
        // With two rings the radii are half and all of the effect distance.
        const Vec2 radius = EffectDistance() * static_cast<float>(ring) / static_cast<float>(m_circleCount);
        const int samples = m_firstSample + (ring - 1) * m_sampleIncrement;
        // Odd rings are turned by half a step, into the gaps of their neighbours.
        const float step = 2 * kPi / static_cast<float>(samples), first = ring % 2 == 1 ? step / 2 : 0;
        for (int sample = 0; sample < samples; ++sample) {
            const float angle = first + step * static_cast<float>(sample);
            PushCopyBehind(verts, count, radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
}

}  // namespace game::Pellwick::Outline
