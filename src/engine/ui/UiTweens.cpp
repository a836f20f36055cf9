/*
 * Builds tweens that drive one property of a canvas component. Most hand TweenProperty a getter
 * and setter pair with the value to reach, so the component's own setter applies each step. The
 * digit scrambler instead writes a whole new string to its label at each step.
 */
#include "engine/ui/UiTweens.h"

#include "engine/base/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"

namespace engine {

Tween TweenFade(Graphic& graphic, float alpha, double seconds) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween TweenFade(CanvasGroup& group, float alpha, double seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween TweenFillAmount(Image& image, float amount, double seconds) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween TweenSlider(Slider& slider, float value, double seconds) {
    return TweenProperty(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween TweenScroll(ScrollRect& scroll, Vec2 position, double seconds) {
    return TweenProperty(scroll, &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition, position,
                         seconds);
}

Tween TweenScrambledDigits(Text& label, std::string text, double seconds) {
    // The bytes before t times the length are settled, the digits after them are redrawn. For
    // "1,250" at t = 0.5 that is 2.5, cut to 2, so "1," stands while 2, 5 and 0 flicker. At t = 1
    // the loop has nothing left and the exact text shows. The generator is seeded with the length,
    // so it repeats for texts of equal length.
    return Tween(label, seconds, [&label, text, random = RandomGenerator(text.size())](float t) mutable {
        std::string shown = text;
        for (size_t i = static_cast<size_t>(Clamp01(t) * static_cast<float>(text.size())); i < text.size(); ++i) {
            if (shown[i] >= '0' && shown[i] <= '9') shown[i] = static_cast<char>('0' + random.Range(0, 10));
        }
        label.SetText(std::move(shown));
    });
}

}  // namespace engine
