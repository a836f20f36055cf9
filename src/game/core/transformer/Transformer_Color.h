#pragma once

#include "game/core/transformer/LinearTransformer.h"

namespace game {

/// Moves a colour evenly through its TransformerEvent_Color key frames.
class Transformer_Color
    : public LinearTransformer<TransformerEvent_Color, Color, eTransformerEventType::eTransformerEventType_Color> {
public:
    using LinearTransformer::LinearTransformer;

    Color GetCurColor() const override { return m_CurValue; }
};

}  // namespace game
