#pragma once

#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// A component that is told which page a carousel shows: the shop's package panel.
struct IPageListener {
    virtual ~IPageListener() = default;
    virtual void RefreshPage(int currentPackage) = 0;
};

/// Makes the horizontal scroll view on its node a carousel. The pages, which are the content's shown children, lie one
/// screen width apart; a drag ends on the nearest one, and a quick swipe turns one page. AddCarousel builds one.
class ScrollRectSnap_H : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    /// Runs at creation; call it again when the pages have changed.
    void Init();
    void UpdateScroll() { Init(); }
    void DistributePages();
    /// -1 with fewer than two pages.
    int CurrentScreen() const;
    void ChangeBulletsInfo(int currentScreen);
    /// For the buttons: these wrap around.
    void NextScreen();
    void PreviousScreen();
    /// For swipes: one page on from where the drag began, without wrapping.
    void NextScreenCommand();
    void PrevScreenCommand();
    /// The earlier of equally near ones; the zero vector when there is none.
    static Vec3 FindClosestFrom(Vec3 start, const std::vector<Vec3>& positions);

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    bool WantsDrag(const PointerEventData& /*event*/) const override { return false; }

    /// Counted from 1.
    int _startingScreen = 1;
    /// Optional: its children carry one Toggle for each page.
    Ref<Node> Pagination;
    /// Optional: each carries a Button.
    Ref<Node> NextButton, PrevButton;
    bool UseFastSwipe = true;
    /// The least distance of a fast swipe.
    int FastSwipeThreshold = 100;
    /// Optional: may carry an IPageListener.
    Ref<Node> m_pScrollEventPass;
    /// The page width that the snap positions are worked out from.
    float m_fWidth = 0;

protected:
    void Awake() override { Init(); }
    void Update() override;

private:
    std::vector<Ref<Node>> Pages() const;
    void BindButton(Ref<Node> button, void (ScrollRectSnap_H::*turn)());
    void GlideTo(int page);

    Ref<ScrollRect> _scroll_rect;
    Ref<Node> _screensContainer;
    int _screens = 1;
    int _containerSize = 0;
    /// The container's local position for each page.
    std::vector<Vec3> _positions;
    bool _lerp = false;
    Vec3 _lerp_target;

    bool _startDrag = true;
    Vec3 _startPosition;
    int _currentScreen = 0;
    /// A fast swipe lasts at most the target number of frames.
    bool _fastSwipeTimer = false;
    int _fastSwipeCounter = 0;
    int _fastSwipeTarget = 30;
    bool fastSwipe = false;
};

/// The size of the window that the carousel's snap positions are made for.
inline constexpr Vec2 kCarouselSize{1060, 576};

/// Makes the node a carousel of kCarouselSize. Add the pages, with their pivots in the centre, to the content of the
/// node's ScrollRect; it needs no layout group.
ScrollRectSnap_H& AddCarousel(Node& node);

}  // namespace game
