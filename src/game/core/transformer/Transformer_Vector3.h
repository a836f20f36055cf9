#pragma once

#include "game/core/transformer/LinearTransformer.h"

namespace game {

/// Moves a point evenly through its TransformerEvent_Vector3 key frames.
class Transformer_Vector3
    : public LinearTransformer<TransformerEvent_Vector3, Vec3, eTransformerEventType::eTransformerEventType_Vector3> {
public:
    using LinearTransformer::LinearTransformer;

    Vec3 GetCurVector3() const override { return m_CurValue; }
};

}  // namespace game
