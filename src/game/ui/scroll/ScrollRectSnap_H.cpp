/*
 * Lays the pages out in a row and moves the content so that one of them fills the window. Init
 * places the pages and works out one snap position for each; buttons and finished drags then
 * choose a page, GlideTo sets its position as the target, and Update moves the content there frame
 * by frame. The page marks and the listener are told when a glide begins, not when it arrives.
 */
#include "game/ui/scroll/ScrollRectSnap_H.h"

#include "engine/render/Screen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/ContentSizeFitter.h"

namespace game {
namespace {

// The window's top left corner seen from its centre, (-530, 288). The content's pivot is its own
// top left corner, so this is where it lies on the first page.
constexpr Vec2 kFirstPosition{-kCarouselSize.x / 2, kCarouselSize.y / 2};
constexpr float kEndMargins = 74;
constexpr double kPageGap = 65.8;
/// The page width with which the snap positions come one screen width apart, as the pages do.
constexpr float kScreenPageWidth = 1011.5f;
constexpr float kGlideRate = 10;
constexpr float kArrivalDistance = 0.005f;

}  // namespace

void ScrollRectSnap_H::Init() {
    _scroll_rect = GetComponent<ScrollRect>();
    _screensContainer = _scroll_rect->content;
    DistributePages();
    _screens = static_cast<int>(Pages().size());
    _lerp = false;

    const auto count = static_cast<float>(_screens);
    // Three pages of width 1011.5 give 3034.5 + 74 + 131.6 = 3240.1, a third of which is about
    // 1080: the pages snap at x = -530, -1610 and -2690, roughly.
    const float length = m_fWidth * count + kEndMargins + static_cast<float>((_screens - 1) * kPageGap);
    _positions.clear();
    for (int page = 0; page < _screens; ++page) {
        _positions.emplace_back(kFirstPosition.x - length * (static_cast<float>(page) / count), kFirstPosition.y, 0);
    }
    // DistributePages has just set this offset to the width of all pages but the first. It is 0
    // for a single page, which makes CurrentScreen answer -1.
    _containerSize = static_cast<int>(_screensContainer->OffsetMax().x);
    // Page 2 of 3 gives 1 / 2, the middle of the range. A single page would divide by zero.
    if (_screens > 1)
        _scroll_rect->SetHorizontalNormalizedPosition(static_cast<float>(_startingScreen - 1) / (count - 1));

    ChangeBulletsInfo(CurrentScreen());
    BindButton(NextButton, &ScrollRectSnap_H::NextScreen);
    BindButton(PrevButton, &ScrollRectSnap_H::PreviousScreen);
}

std::vector<Ref<Node>> ScrollRectSnap_H::Pages() const {
    std::vector<Ref<Node>> pages = _screensContainer->Children();
    std::erase_if(pages, [](const Ref<Node>& page) { return !page->ActiveSelf(); });
    return pages;
}

void ScrollRectSnap_H::DistributePages() {
    const std::vector<Ref<Node>> pages = Pages();
    const float extra = pages.empty() ? 0 : static_cast<float>(pages.size() - 1) * Screen::Width();
    // The left offset too: it still holds how far the old pages were scrolled.
    _screensContainer->SetOffsets({0, _screensContainer->OffsetMin().y}, {extra, 0});

    const float width = _screensContainer->Size().x;
    // The anchor is the middle of the window before any scrolling, as a share of the content's
    // width. With a window of 1060 and 2160 extra, it is 530 / 3220, about 0.165.
    const Vec2 firstCenter{width > 0 ? (width - extra) / 2 / width : 0, 0.5f};
    float x = 0;
    for (const Ref<Node>& page : pages) {
        page->SetAnchors(firstCenter, firstCenter).SetAnchoredPosition({x, 0});
        x += Screen::Width();
    }
}

void ScrollRectSnap_H::BindButton(Ref<Node> button, void (ScrollRectSnap_H::*turn)()) {
    if (!button) return;
    Signal<>& onClick = button->GetComponent<Button>()->onClick;
    // Init may run many times; without the removal one tap would turn several pages.
    onClick.Remove(this);
    onClick.Add(this, turn);
}

int ScrollRectSnap_H::CurrentScreen() const {
    if (_containerSize < 2) return -1;
    const auto size = static_cast<float>(_containerSize);
    // Staying below the full size keeps the result under the page count. With three pages and a
    // size of 2160, an offset of -1080 gives 1.5, so page 1, and -2160 gives 2.998, so page 2.
    const float x = std::clamp(std::abs(_screensContainer->OffsetMin().x), 1.0f, size - 1);
    return static_cast<int>(x / size * static_cast<float>(_screens));
}

void ScrollRectSnap_H::ChangeBulletsInfo(int currentScreen) {
    for (int i = 0; Pagination && i < Pagination->ChildCount(); ++i) {
        Pagination->Child(i).GetComponent<Toggle>()->SetIsOn(i == currentScreen);
    }
    // A page of -1 has switched all the marks off above, but it is not passed on to listeners.
    if (!m_pScrollEventPass || currentScreen < 0) return;
    for (const auto& component : m_pScrollEventPass->GetComponents<Component>()) {
        if (auto* listener = dynamic_cast<IPageListener*>(component.Get())) listener->RefreshPage(currentScreen);
    }
}

void ScrollRectSnap_H::GlideTo(int page) {
    if (_positions.empty()) return;
    _lerp = true;
    _lerp_target = _positions.at(page);
    ChangeBulletsInfo(page);
}

void ScrollRectSnap_H::NextScreen() {
    GlideTo(_screens < 2 ? 0 : (CurrentScreen() + 1) % _screens);
}

void ScrollRectSnap_H::PreviousScreen() {
    // Adding the page count first keeps the remainder from going negative: from page 0 of 3, (0 +
    // 3 - 1) % 3 is 2.
    GlideTo(_screens < 2 ? 0 : (CurrentScreen() + _screens - 1) % _screens);
}

void ScrollRectSnap_H::NextScreenCommand() {
    if (_screens < 2) return GlideTo(0);
    // Counts from the page noted when the drag began, since CurrentScreen() would already include
    // the distance dragged.
    if (_currentScreen < _screens - 1) GlideTo(_currentScreen + 1);
}

void ScrollRectSnap_H::PrevScreenCommand() {
    if (_screens < 2) return GlideTo(0);
    if (_currentScreen > 0) GlideTo(_currentScreen - 1);
}

Vec3 ScrollRectSnap_H::FindClosestFrom(Vec3 start, const std::vector<Vec3>& positions) {
    // std::ranges::min must not be given an empty range.
    if (positions.empty()) return Vec3(0);
    return std::ranges::min(positions, {}, [&](const Vec3& position) { return glm::distance(start, position); });
}

void ScrollRectSnap_H::OnBeginDrag(const PointerEventData&) {
    _startPosition = _screensContainer->LocalPosition();
    _fastSwipeCounter = 0;
    _fastSwipeTimer = true;
    _currentScreen = CurrentScreen();
}

void ScrollRectSnap_H::OnDrag(const PointerEventData& event) {
    _lerp = false;
    // OnBeginDrag leaves the flag set, so the first move of each drag runs it again and the swipe
    // is measured from there.
    if (std::exchange(_startDrag, false)) OnBeginDrag(event);
}

void ScrollRectSnap_H::OnEndDrag(const PointerEventData&) {
    _startDrag = true;
    _fastSwipeTimer = false;
    if (!_scroll_rect->horizontal) return;

    const Vec3 position = _screensContainer->LocalPosition();
    const float leftwards = _startPosition.x - position.x;
    // Moving 120 within 12 frames turns a page; the same distance in 40 frames goes to the nearest
    // one.
    fastSwipe = UseFastSwipe && _fastSwipeCounter <= _fastSwipeTarget &&
                std::abs(leftwards) > static_cast<float>(FastSwipeThreshold);
    if (fastSwipe) return leftwards > 0 ? NextScreenCommand() : PrevScreenCommand();
    // The exact comparison works because FindClosestFrom returns a copy of one of these positions.
    // With none, GlideTo returns at once.
    GlideTo(
        static_cast<int>(std::ranges::find(_positions, FindClosestFrom(position, _positions)) - _positions.begin()));
}

void ScrollRectSnap_H::Update() {
    if (_fastSwipeTimer) ++_fastSwipeCounter;
    if (!_lerp) return;
    // Each frame covers a share of what is left: at 0.02 seconds a fifth, so 1000 becomes 800,
    // then 640. The glide slows without quite arriving, hence the arrival distance below.
    const Vec3 position = Lerp(_screensContainer->LocalPosition(), _lerp_target, Time::Delta() * kGlideRate);
    _screensContainer->SetLocalPosition(position);
    _scroll_rect->StopMovement();
    _lerp = glm::distance(position, _lerp_target) >= kArrivalDistance;
}

ScrollRectSnap_H& AddCarousel(Node& node) {
    node.SetSize(kCarouselSize);
    ScrollRect& scroll = AddScrollView(node, ScrollDirection::Horizontal);
    scroll.inertia = false;
    scroll.wheelStep = 0;
    // DistributePages sets the content's size itself, and the fitter would work against it.
    scroll.content->GetComponent<ContentSizeFitter>()->SetEnabled(false);
    scroll.content->SetPivot(Anchor::TopLeft).Stretch();

    ScrollRectSnap_H& snap = node.Add<ScrollRectSnap_H>();
    // Init reads this width, so it must run after this line, and again once the pages are added.
    snap.m_fWidth = kScreenPageWidth;
    return snap;
}

}  // namespace game
