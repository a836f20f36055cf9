/*
 * Lists the easing curves and gives each a name in text form. The values run from 0 without gaps
 * because PTween uses them as indexes into its function table, whose length is Max.
 * PTween::ParseEaseType searches the name table to turn text into a value.
 */
#pragma once

#include <array>

#include "game/core/utils/EnumNames.h"

namespace game {

/// The functions of PTween.
enum class EaseType : int {
    // A new curve takes the number that Max has now, and Max goes up by one. It also needs a
    // function at the same position in PTween::easeFuncs, where OutBack, 27, is the 28th entry;
    // without one the last slot would hold a null pointer.
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InQuart = 7,
    OutQuart = 8,
    InOutQuart = 9,
    InQuint = 10,
    OutQuint = 11,
    InOutQuint = 12,
    InSine = 13,
    OutSine = 14,
    InOutSine = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    Spring = 22,
    InBounce = 23,
    OutBounce = 24,
    InOutBounce = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InElastic = 29,
    OutElastic = 30,
    InOutElastic = 31,
    /// Their number; it names no function.
    Max = 32,
};

// The array's length comes from the list, so the compiler doesn't notice a forgotten entry;
// ParseEaseType just wouldn't know that name.
template <>
inline constexpr auto kEnumNames<EaseType> = std::to_array<NamedValue<EaseType>>({
    {EaseType::Linear, "Linear"},
    {EaseType::InQuad, "InQuad"},
    {EaseType::OutQuad, "OutQuad"},
    {EaseType::InOutQuad, "InOutQuad"},
    {EaseType::InCubic, "InCubic"},
    {EaseType::OutCubic, "OutCubic"},
    {EaseType::InOutCubic, "InOutCubic"},
    {EaseType::InQuart, "InQuart"},
    {EaseType::OutQuart, "OutQuart"},
    {EaseType::InOutQuart, "InOutQuart"},
    {EaseType::InQuint, "InQuint"},
    {EaseType::OutQuint, "OutQuint"},
    {EaseType::InOutQuint, "InOutQuint"},
    {EaseType::InSine, "InSine"},
    {EaseType::OutSine, "OutSine"},
    {EaseType::InOutSine, "InOutSine"},
    {EaseType::InExpo, "InExpo"},
    {EaseType::OutExpo, "OutExpo"},
    {EaseType::InOutExpo, "InOutExpo"},
    {EaseType::InCirc, "InCirc"},
    {EaseType::OutCirc, "OutCirc"},
    {EaseType::InOutCirc, "InOutCirc"},
    {EaseType::Spring, "Spring"},
    {EaseType::InBounce, "InBounce"},
    {EaseType::OutBounce, "OutBounce"},
    {EaseType::InOutBounce, "InOutBounce"},
    {EaseType::InBack, "InBack"},
    {EaseType::OutBack, "OutBack"},
    {EaseType::InOutBack, "InOutBack"},
    {EaseType::InElastic, "InElastic"},
    {EaseType::OutElastic, "OutElastic"},
    {EaseType::InOutElastic, "InOutElastic"},
    {EaseType::Max, "Max"},
});

}  // namespace game
