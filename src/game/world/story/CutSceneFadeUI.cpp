/*
 * Animates the alpha of a single image, between 0 for clear and 1 for covered, and lets the caller
 * await the end. Both fades go through Prepare, which stops the running tween but keeps its alpha.
 */
#include "game/world/story/CutSceneFadeUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

Task<> CutSceneFadeUI::FadeInAsync(bool isBlack, float duration) {
    Prepare(isBlack);
    // A fade that is taken over never completes, and so leaves the taps to its successor.
    const Tween fade = TweenFade(*_fadeImage, 0, duration).OnComplete([this] { _fadeImage->SetRaycastTarget(false); });
    co_await fade;
}

Task<> CutSceneFadeUI::FadeOutAsync(bool isBlack, float duration) {
    Prepare(isBlack);
    // After a finished fade in the image is still active but lets taps through, so blocking is
    // turned on again here.
    _fadeImage->SetRaycastTarget(true);
    co_await TweenFade(*_fadeImage, 1, duration);
}

void CutSceneFadeUI::Prepare(bool isBlack) {
    SetActive(true);
    KillTweens(*_fadeImage);
    // Only the colour is new. A fade interrupted at alpha 0.4 is continued from 0.4 instead of
    // jumping.
    _fadeImage->SetColor((isBlack ? Color::Black() : Color::White()).WithAlpha(_fadeImage->Alpha()));
}

void CutSceneFadeUI::OnActive() {
    BaseUI::OnActive();
    _fadeImage->SetRaycastTarget(true);
}

void CutSceneFadeUI::OnInactive() {
    BaseUI::OnInactive();
    KillTweens(*_fadeImage);
    _fadeImage->SetAlpha(0);
    _fadeImage->SetRaycastTarget(false);
}

}  // namespace game
