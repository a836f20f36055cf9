#pragma once

#include "game/core/transformer/Transformer.h"

namespace game {

/// Moves a point along cubic Bézier segments. After the start, each segment takes three TransformerEvent_Vector3:
/// two control points and its end. During an incomplete segment the point rests.
class Transformer_Bazier4 : public Transformer {
public:
    explicit Transformer_Bazier4(Vec3 start, std::any parameter = {});

    void Update(double deltaTime) override;
    Vec3 GetCurVector3() const override { return m_CurScalar3; }

protected:
    void PrePlay() override { m_nSegmentStart = 0; }
    void PreStop() override;
    void OneEventDone() override;
    void ComplteEventDone() override;

private:
    static constexpr int kEventsPerSegment = 3;

    const TransformerEvent_Vector3& Point(int index) const;

    int m_nSegmentStart = 0;
    Vec3 m_CurScalar3{0, 0, 0};
};

}  // namespace game
