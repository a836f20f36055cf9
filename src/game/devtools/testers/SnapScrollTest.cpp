/*
 * Turns the typed index into a horizontal scroll position and tweens the view there, keeping its
 * vertical position.
 */
#include "game/devtools/testers/SnapScrollTest.h"

#include "engine/ui/Ui.h"
#include "game/devtools/TypedNumber.h"

namespace game::devtools {
namespace {

constexpr double kSnapSeconds = 0.7;

}  // namespace

void SnapScrollTest::SnapTo() {
    const std::optional<int> index = TypedNumber<int>(_input->GetText());
    if (!index) throw std::invalid_argument("Not an index: " + _input->GetText());
    // A negative index becomes a huge unsigned one, so at throws for it too, before a running
    // scroll is killed.
    const float x = _scrollView->NormalizedPositionOf(*_items.at(*index)).x;
    KillTweens(*_scrollView);
    TweenScroll(*_scrollView, {x, _scrollView->VerticalNormalizedPosition()}, kSnapSeconds);
}

}  // namespace game::devtools
