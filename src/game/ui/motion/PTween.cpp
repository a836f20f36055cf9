/*
 * Computes eased values between two numbers, vectors or angles. A curve is a shape over progress 0
 * to 1 that begins at or very near 0 and ends at 1; the helpers give the "in" shapes, and Out and
 * InOut derive the others. The ease functions stretch a shape between start and end with an
 * unclamped lerp, so that overshoot survives. PTween::Lerp picks the function through easeFuncs,
 * while clerp and punch stand outside that table.
 */
#include "game/ui/motion/PTween.h"

#include "game/core/Debug.h"

namespace game {
namespace {

// One full sine swing takes 0.3 of the progress, so a whole run holds three and a third swings.
constexpr float kSwingsToRadians = 2 * kPi / 0.3f;
constexpr float kFullTurn = 360;

// The "in" form of each family; Out and InOut mirror it.

float Quad(float v) {
    return v * v;
}

float Cubic(float v) {
    return v * v * v;
}

float Quart(float v) {
    return Quad(v) * Quad(v);
}

float Quint(float v) {
    return Quart(v) * v;
}

float Sine(float v) {
    return 1 - std::cos(v * kPi / 2);
}

float Expo(float v) {
    // At 0 this is 2 to the power -10, about 0.001, so the curve starts a hair above its start
    // value. At 1 it is exactly 1.
    return std::exp2(10 * (v - 1));
}

float Circ(float v) {
    // Progress must stay within 0 to 1: above 1 the root's argument is negative and the result is
    // NaN.
    return 1 - std::sqrt(1 - v * v);
}

float Back(float v) {
    // The bracket is negative until v is about 0.63, so the curve first backs away, to about -0.1
    // at v = 0.42, before it heads for 1.
    return v * v * (2.70158f * v - 1.70158f);
}

float WideBack(float v) {
    // Dips to about -0.2, twice as far as Back, because InOut halves the shape.
    return v * v * (3.5949094f * v - 2.5949094f);
}

float Elastic(float v) {
    // The sine is shifted by 0.075, a quarter swing, so that it peaks as v reaches 1. At 0 the
    // formula would give about -0.0005, hence the exact ends.
    return v == 0 || v == 1 ? v : -Expo(v) * std::sin((v - 1.075f) * kSwingsToRadians);
}

float Bounce(float v) {
    constexpr float kSteepness = 7.5625f, kSpan = 2.75f;
    // A bounce is easiest to describe as a fall from 1 that ends at rest, so the "in" form runs it
    // backwards.
    const float fall = 1 - v;
    // The steepness is 2.75 squared, which makes each parabola touch 0 exactly where the next
    // begins. For v = 0.5 the second arc applies: 1/4 - 7.5625 * (0.5 - 1.5 / 2.75)² is about
    // 0.234.
    const auto arc = [fall](float peakAt, float height) { return height - kSteepness * Quad(fall - peakAt / kSpan); };
    if (fall < 1 / kSpan) return arc(0, 1);
    if (fall < 2 / kSpan) return arc(1.5f, 1 / 4.0f);
    if (fall < 2.5f / kSpan) return arc(2.25f, 1 / 16.0f);
    return arc(2.625f, 1 / 64.0f);
}

float Out(float (*in)(float), float v) {
    // Turns the shape by half a turn: with Quad, 0.25 gives 1 - 0.75² = 0.4375.
    return 1 - in(1 - v);
}

float InOut(float (*in)(float), float v) {
    // Each half runs the whole shape at half height, and both meet at 0.5. With Quad, 0.25 gives
    // 0.125 and 0.75 gives 0.875.
    return v < 0.5f ? in(2 * v) / 2 : 1 - in(2 - 2 * v) / 2;
}

}  // namespace

// The position is the EaseType value. All entries share one signature, so the compiler accepts a
// wrong order without complaint.
const std::array<PTween::EaseFunc, static_cast<size_t>(EaseType::Max)> PTween::easeFuncs = {
    linear,        easeInQuad,    easeOutQuad,    easeInOutQuad,   easeInCubic,     easeOutCubic,   easeInOutCubic,
    easeInQuart,   easeOutQuart,  easeInOutQuart, easeInQuint,     easeOutQuint,    easeInOutQuint, easeInSine,
    easeOutSine,   easeInOutSine, easeInExpo,     easeOutExpo,     easeInOutExpo,   easeInCirc,     easeOutCirc,
    easeInOutCirc, spring,        easeInBounce,   easeOutBounce,   easeInOutBounce, easeInBack,     easeOutBack,
    easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic};

EaseType PTween::ParseEaseType(std::string_view str) {
    // std::tolower is undefined for negative values, which a plain char can have; hence the
    // unsigned parameter.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [value, name] : kEnumNames<EaseType>) {
        if (std::ranges::equal(name, str, {}, lower, lower)) return value;
    }
    Debug::LogError("Unknown PTween EaseType : " + std::string(str));
    // Unknown text is logged and still yields a usable curve.
    return EaseType::Linear;
}

float PTween::Lerp(float from, float to, float ratio, EaseType easeType) {
    // `at` throws for a value outside the table, such as Max.
    return easeFuncs.at(static_cast<size_t>(easeType))(from, to, ratio);
}

Vec3 PTween::Lerp(Vec3 from, Vec3 to, float ratio, EaseType easeType) {
    // The ratio is eased once and shared by all three components, so the point stays on the
    // straight line but may pass `to`, as with OutBack.
    return LerpUnclamped(from, to, Lerp(0, 1, ratio, easeType));
}

float PTween::linear(float start, float end, float value) {
    // Inside the class a bare Lerp would find PTween's own functions.
    return engine::Lerp(start, end, value);
}

float PTween::spring(float start, float end, float value) {
    // Beyond 1 the power below would have a negative base and give NaN.
    const float v = Clamp01(value);
    // A sine that dies out as v nears 1 is added to plain progress. At v = 0.5 the final factor
    // comes to about 1.05, already past the end, and at 1 it is exactly 1.
    const float swing = std::sin(v * kPi * (0.2f + 2.5f * Cubic(v))) * std::pow(1 - v, 2.2f) + v;
    return LerpUnclamped(start, end, swing * (1 + 1.2f * (1 - v)));
}

float PTween::easeInQuad(float start, float end, float value) {
    return LerpUnclamped(start, end, Quad(value));
}

float PTween::easeOutQuad(float start, float end, float value) {
    return LerpUnclamped(start, end, Out(Quad, value));
}

float PTween::easeInOutQuad(float start, float end, float value) {
    return LerpUnclamped(start, end, InOut(Quad, value));
}

float PTween::easeInCubic(float start, float end, float value) {
    return LerpUnclamped(start, end, Cubic(value));
}

float PTween::easeOutCubic(float start, float end, float value) {
    return LerpUnclamped(start, end, Out(Cubic, value));
}

float PTween::easeInOutCubic(float start, float end, float value) {
    return LerpUnclamped(start, end, InOut(Cubic, value));
}

float PTween::easeInQuart(float start, float end, float value) {
    return LerpUnclamped(start, end, Quart(value));
}

float PTween::easeOutQuart(float start, float end, float value) {
    return LerpUnclamped(start, end, Out(Quart, value));
}

float PTween::easeInOutQuart(float start, float end, float value) {
    return LerpUnclamped(start, end, InOut(Quart, value));
}

float PTween::easeInQuint(float start, float end, float value) {
    return LerpUnclamped(start, end, Quint(value));
}

float PTween::easeOutQuint(float start, float end, float value) {
    return LerpUnclamped(start, end, Out(Quint, value));
}

float PTween::easeInOutQuint(float start, float end, float value) {
    return LerpUnclamped(start, end, InOut(Quint, value));
}

float PTween::easeInSine(float start, float end, float value) {
    return LerpUnclamped(start, end, Sine(value));
}

float PTween::easeOutSine(float start, float end, float value) {
    return LerpUnclamped(start, end, Out(Sine, value));
}

float PTween::easeInOutSine(float start, float end, float value) {
    return LerpUnclamped(start, end, InOut(Sine, value));
}

float PTween::easeInExpo(float start, float end, float value) {
    return LerpUnclamped(start, end, Expo(value));
}

float PTween::easeOutExpo(float start, float end, float value) {
    return LerpUnclamped(start, end, Out(Expo, value));
}

float PTween::easeInOutExpo(float start, float end, float value) {
    return LerpUnclamped(start, end, InOut(Expo, value));
}

float PTween::easeInCirc(float start, float end, float value) {
    return LerpUnclamped(start, end, Circ(value));
}

float PTween::easeOutCirc(float start, float end, float value) {
    return LerpUnclamped(start, end, Out(Circ, value));
}

float PTween::easeInOutCirc(float start, float end, float value) {
    return LerpUnclamped(start, end, InOut(Circ, value));
}

float PTween::easeInBounce(float start, float end, float value) {
    return LerpUnclamped(start, end, Bounce(value));
}

float PTween::easeOutBounce(float start, float end, float value) {
    return LerpUnclamped(start, end, Out(Bounce, value));
}

float PTween::easeInOutBounce(float start, float end, float value) {
    return LerpUnclamped(start, end, InOut(Bounce, value));
}

float PTween::easeInBack(float start, float end, float value) {
    return LerpUnclamped(start, end, Back(value));
}

float PTween::easeOutBack(float start, float end, float value) {
    return LerpUnclamped(start, end, Out(Back, value));
}

float PTween::easeInOutBack(float start, float end, float value) {
    // With Back the halved dip would be only about 0.05; WideBack keeps it near 0.1.
    return LerpUnclamped(start, end, InOut(WideBack, value));
}

float PTween::easeInElastic(float start, float end, float value) {
    return LerpUnclamped(start, end, Elastic(value));
}

float PTween::easeOutElastic(float start, float end, float value) {
    return LerpUnclamped(start, end, Out(Elastic, value));
}

float PTween::easeInOutElastic(float start, float end, float value) {
    return LerpUnclamped(start, end, InOut(Elastic, value));
}

float PTween::clerp(float start, float end, float value) {
    float turn = end - start;
    // Takes the shorter way round in degrees: from 350 to 10 the turn of -340 becomes 20, and
    // halfway the result is 360, not wrapped to 0. Only one full turn is corrected, so the angles
    // should lie less than a turn apart.
    if (std::abs(turn) > kFullTurn / 2) turn -= std::copysign(kFullTurn, turn);
    return start + turn * value;
}

float PTween::punch(float amplitude, float value) {
    // At 1 the faded sine is still slightly off zero, so the ends are set exactly and the node
    // comes to rest where it began.
    if (value == 0 || value == 1) return 0;
    // The result is an offset around 0. An amplitude of 10 first peaks near 6, at about 0.07, and
    // fades from there.
    return amplitude * std::exp2(-10 * value) * std::sin(value * kSwingsToRadians);
}

}  // namespace game
