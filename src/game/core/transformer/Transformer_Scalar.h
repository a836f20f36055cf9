#pragma once

#include "game/core/transformer/LinearTransformer.h"

namespace game {

/// Moves a number evenly through its TransformerEvent_Scalar key frames.
class Transformer_Scalar
    : public LinearTransformer<TransformerEvent_Scalar, float, eTransformerEventType::eTransformerEventType_Scalar> {
public:
    using LinearTransformer::LinearTransformer;

    float GetCurScalar() const override { return m_CurValue; }
};

}  // namespace game
