/*
 * Sets the texts back to full size, lets the widest shrink to fit its box and gives the resulting
 * size to the whole group.
 */
#include "game/ui/TextAutoSizeController.h"

#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kSmallestSize = 18;

}  // namespace

void TextAutoSizeController::SetTextSize() {
    if (TextObjects.empty()) return;
    for (const Ref<Text>& text : TextObjects) text->SetFontSize(FullSize(text));
    Layout::Settle();

    Text& widest = *std::ranges::max(TextObjects, {}, [](const Ref<Text>& text) { return text->PreferredWidth(); });
    const float size = widest.SetAutoSize(kSmallestSize).FittedFontSize();
    // Automatic sizing ends here, so that the widest text takes the common size like the others.
    widest.SetAutoSize(0);
    for (const Ref<Text>& text : TextObjects) text->SetFontSize(size);
}

float TextAutoSizeController::FullSize(const Ref<Text>& text) {
    const auto known = std::ranges::find(m_FullSizes, text, &std::pair<Ref<Text>, float>::first);
    // The first call for a text records its size, so it must come before any shrinking.
    return (known != m_FullSizes.end() ? *known : m_FullSizes.emplace_back(text, text->FontSize())).second;
}

}  // namespace game
