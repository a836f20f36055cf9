#pragma once

#include "game/core/transformer/Transformer.h"

namespace game {

/// Key frames without a value: only the callbacks matter.
class Transformer_Timer : public Transformer {
public:
    Transformer_Timer() : Transformer_Timer(std::any()) {}
    explicit Transformer_Timer(std::any parameter)
        : Transformer(eTransformerEventType::eTransformerEventType_Timer,
                      MakeShared<TransformerEvent_Timer>(0.0, std::move(parameter))) {}

    void Update(double deltaTime) override { Update_Inner(deltaTime); }
};

}  // namespace game
