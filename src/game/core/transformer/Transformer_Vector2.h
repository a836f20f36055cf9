#pragma once

#include "game/core/transformer/LinearTransformer.h"

namespace game {

/// Moves a point of the plane evenly through its TransformerEvent_Vector2 key frames.
class Transformer_Vector2
    : public LinearTransformer<TransformerEvent_Vector2, Vec2, eTransformerEventType::eTransformerEventType_Vector2> {
public:
    using LinearTransformer::LinearTransformer;

    Vec2 GetCurVector2() const override { return m_CurValue; }
};

}  // namespace game
