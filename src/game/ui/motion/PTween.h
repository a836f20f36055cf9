#pragma once

#include <string_view>

#include "game/core/Prelude.h"
#include "game/ui/motion/EaseType.h"

namespace game {

/// Easing functions of a start, an end and the elapsed fraction. Unlike the engine's curves they go on beyond 0 and 1;
/// only `linear` and `spring` clamp the fraction.
class PTween {
public:
    using EaseFunc = float (*)(float from, float to, float ratio);

    /// Ignores case. An unknown name is logged and gives Linear.
    static EaseType ParseEaseType(std::string_view str);
    /// Both throw for a type without a function.
    static float Lerp(float from, float to, float ratio, EaseType easeType);
    static Vec3 Lerp(Vec3 from, Vec3 to, float ratio, EaseType easeType);

    static float linear(float start, float end, float value);
    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    static float spring(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    static float easeInElastic(float start, float end, float value);
    static float easeOutElastic(float start, float end, float value);
    static float easeInOutElastic(float start, float end, float value);

    /// Between angles in degrees, the short way round.
    static float clerp(float start, float end, float value);
    /// A swing that dies away.
    static float punch(float amplitude, float value);

private:
    static const std::array<EaseFunc, static_cast<size_t>(EaseType::Max)> easeFuncs;
};

}  // namespace game
