#pragma once

#include "game/ui/BaseUI.h"

namespace game {

/// Covers the screen in black or white. It swallows every tap from the start of a fade out to the end of the next fade
/// in, and a new fade takes over from one that is still running.
class CutSceneFadeUI : public BaseUI {
public:
    /// Uncovers the screen.
    Task<> FadeInAsync(bool isBlack, float duration);
    /// Covers the screen.
    Task<> FadeOutAsync(bool isBlack, float duration);

    void OnActive() override;
    void OnInactive() override;

    Ref<Image> _fadeImage;

private:
    void Prepare(bool isBlack);
};

}  // namespace game
