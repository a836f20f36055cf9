#pragma once

#include <any>
#include <vector>

#include "game/core/Prelude.h"

namespace game {

/// One key frame of a Transformer: a moment, and whatever the receiver of the callbacks wants handed back there.
struct TransformerEvent {
    explicit TransformerEvent(double time, std::any parameter = {}) : Time(time), Parameter(std::move(parameter)) {}
    TransformerEvent(double time, std::vector<std::any> parameters) : Time(time), Parameters(std::move(parameters)) {}
    TransformerEvent(const TransformerEvent&) = default;
    virtual ~TransformerEvent() = default;

    /// Seconds from the transformer's start, not from the previous key frame.
    double Time;
    std::any Parameter;
    std::vector<std::any> Parameters;
};

struct TransformerEvent_Timer : TransformerEvent {
    using TransformerEvent::TransformerEvent;
};

// After the value, each of the following takes one parameter, a vector of them, or nothing.

struct TransformerEvent_Scalar : TransformerEvent {
    template <class Extra = std::any>
    TransformerEvent_Scalar(double time, float value, Extra extra = {})
        : TransformerEvent(time, std::move(extra)), m_fScalar(value) {}
    float Value() const { return m_fScalar; }

    float m_fScalar;
};

struct TransformerEvent_Vector2 : TransformerEvent {
    template <class Extra = std::any>
    TransformerEvent_Vector2(double time, Vec2 value, Extra extra = {})
        : TransformerEvent(time, std::move(extra)), m_Vector2(value) {}
    Vec2 Value() const { return m_Vector2; }

    Vec2 m_Vector2;
};

struct TransformerEvent_Vector3 : TransformerEvent {
    template <class Extra = std::any>
    TransformerEvent_Vector3(double time, Vec3 value, Extra extra = {})
        : TransformerEvent(time, std::move(extra)), m_Vector3(value) {}
    Vec3 Value() const { return m_Vector3; }

    Vec3 m_Vector3;
};

struct TransformerEvent_Color : TransformerEvent {
    template <class Extra = std::any>
    TransformerEvent_Color(double time, Color value, Extra extra = {})
        : TransformerEvent(time, std::move(extra)), m_Color(value) {}
    Color Value() const { return m_Color; }

    Color m_Color;
};

}  // namespace game
