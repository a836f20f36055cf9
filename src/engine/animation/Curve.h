#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"

namespace engine {

/// A value over time, given by keys in rising order of time: `Curve<float>{{0, 0.8f}, {0.25f, 1, Ease::OutBack}}`.
/// It holds its first value before the first key and its last value after the last; overshoot is not clamped.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
        /// Of the way from the previous key to this one.
        Ease ease = Ease::InOutSine;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    bool IsEmpty() const { return keys_.empty(); }
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

    T Evaluate(float time) const {
        if (keys_.empty()) return T{};
        if (time < keys_.front().time) return keys_.front().value;
        for (size_t i = 1; i < keys_.size(); ++i) {
            const Key &from = keys_[i - 1], &to = keys_[i];
            if (time >= to.time) continue;
            return LerpUnclamped(from.value, to.value,
                                 engine::Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
        }
        return keys_.back().value;
    }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
