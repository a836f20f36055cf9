#pragma once

#include "game/core/transformer/Transformer.h"

namespace game {

/// What the scalar, vector and colour transformers share: a value that moves evenly from key frame to key frame.
template <class Event, class Value, eTransformerEventType kType>
class LinearTransformer : public Transformer {
public:
    explicit LinearTransformer(Value start, std::any parameter = {})
        : Transformer(kType, MakeShared<Event>(0.0, start, std::move(parameter))), m_CurValue(start) {}

    void Update(double deltaTime) override {
        if (!Update_Inner(deltaTime)) return;
        m_CurValue = CalcuLinear(ValueOf(m_pPrevEvent), m_pPrevEvent->Time, ValueOf(m_pCurEvent), m_pCurEvent->Time);
    }

protected:
    void PreStop() override { m_CurValue = ValueOf(m_EventList.front()); }
    void ComplteEventDone() override { m_CurValue = ValueOf(m_pCurEvent); }

    Value m_CurValue;

private:
    static Value ValueOf(const Shared<TransformerEvent>& event) { return As<Event>(event).Value(); }
};

}  // namespace game
