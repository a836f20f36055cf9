// Tweens of the canvas types. Their target, for KillTweens, is the component.
#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/ui/UiFwd.h"

namespace engine {

Tween TweenFade(Graphic& graphic, float alpha, double seconds);
Tween TweenFade(CanvasGroup& group, float alpha, double seconds);
Tween TweenFillAmount(Image& image, float amount, double seconds);
Tween TweenSlider(Slider& slider, float value, double seconds);
/// To a normalised position.
Tween TweenScroll(ScrollRect& scroll, Vec2 position, double seconds);
/// Reveals `text` from the left while the rest flickers through random digits.
Tween TweenScrambledDigits(Text& label, std::string text, double seconds);

}  // namespace engine
