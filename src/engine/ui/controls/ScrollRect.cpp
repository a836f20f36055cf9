/*
 * Scrolls by changing the content's anchored position between two ends that GetRange works out
 * afresh from the current sizes. Drag events place the content directly, while the wheel only adds
 * to a backlog. LateUpdate then does the rest once a frame: it measures the hand's speed during a
 * drag, and otherwise lets Glide spend the backlog, spring back or coast. It also compares the
 * position with that of the last frame, so onValueChanged reports movement from whatever source.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/layout/ContentSizeFitter.h"

namespace engine {
namespace {

/// The share of a glide's speed that is left after a second, and the speed at which it stops.
constexpr float kSpeedKeptPerSecond = 0.1f;
constexpr float kRestSpeed = 8;
/// Rates, per second, of the pull back into range, of the wheel's easing, and of following the hand's speed.
constexpr float kSpringRate = 18, kWheelRate = 20, kSpeedTrackingRate = 20;
constexpr float kRubberStiffness = 0.55f;
constexpr float kRestDistance = 0.25f;

/// How far the content follows a hand that has gone `excess` past the end: ever less, and never out of the view.
float RubberBand(float excess, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 500, a hand 100 past the end moves the content 1 - 1 / 1.11 of the view, about
    // 49.5.
    return std::copysign((1 - 1 / (std::abs(excess) * kRubberStiffness / viewSize + 1)) * viewSize, excess);
}

// The share of a remaining distance to cover in this time. Being exponential, it gives the same
// result over two short frames as over one long one; at rate 20 a sixtieth of a second covers
// about 28%.
float ShareAfter(float seconds, float rate) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

Vec2 ScrollRect::Range::Normalize(Vec2 position) const {
    // Content that fits the view is at its left end and at its top.
    Vec2 result = Anchor::TopLeft;
    for (const Axis axis : {kAxisX, kAxisY}) {
        const float span = atZero[axis] - atOne[axis];
        // The result is not clamped: content pulled past an end gives a value below 0 or above 1.
        // The threshold also keeps the divisor away from zero.
        if (span > kRestDistance) result[axis] = (atZero[axis] - position[axis]) / span;
    }
    return result;
}

// Worked out from local placement, so that it holds while a popup around the view is scaled to nothing.
ScrollRect::Range ScrollRect::GetRange() const {
    const Node& parent = *content->Parent();
    const Rect view =
        &parent == &View() ? parent.LocalRect() : parent.LocalToWorld().Inverse().Bounds(View().WorldRect());
    // Content smaller than the view counts as being as large as the view, so both ends coincide
    // and it cannot scroll.
    const Vec2 size = glm::max(content->Size() * glm::abs(Vec2(content->LocalScale())), view.Size());
    const Vec2 anchor = parent.LocalRect().Min() +
                        parent.Size() * glm::mix(content->AnchorMin(), content->AnchorMax(), content->Pivot());
    // For content 1200 high in a parent that is the view, 500 high, with anchors and pivot at the
    // top, this gives 1200 - 500 = 700 at the bottom and 0 at the top.
    const Vec2 atZero = view.Min() + size * content->Pivot() - anchor;
    return {atZero, atZero - (size - view.Size())};
}

Vec2 ScrollRect::ToContentSpace(Vec2 screenPoint) const {
    return content->Parent()->LocalToWorld().Inverse().Apply(screenPoint);
}

Vec2 ScrollRect::NormalizedPosition() const {
    Layout::Settle();
    return GetRange().Normalize(content->AnchoredPosition());
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (Scrolls(axis)) SetNormalized(axis, position[axis]);
    }
}

void ScrollRect::SetNormalized(Axis axis, float position) {
    // An infinite or NaN position would otherwise end up in the content's placement.
    if (!std::isfinite(position)) return;
    Layout::Settle();
    const Range range = GetRange();
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = LerpUnclamped(range.atZero[axis], range.atOne[axis], position);
    content->SetAnchoredPosition(anchored);
    velocity_[axis] = wheelBacklog_[axis] = 0;
}

Vec2 ScrollRect::NormalizedPositionOf(const Node& target) const {
    Layout::Settle();
    Vec2 point = target.LocalRect().Center();
    // Carries the target's centre up through each parent, the content included, into the space of
    // the content's parent. The target has to lie within the content.
    for (Ref<const Node> node = target; node && node.Get() != content->Parent().Get(); node = node->Parent()) {
        point = point * Vec2(node->LocalScale()) + Vec2(node->LocalPosition());
    }
    const Range range = GetRange();
    // The point already includes the present scroll offset, so adding the anchored position
    // cancels it and the answer does not depend on where the content is now.
    return range.Normalize(range.Clamp(content->AnchoredPosition() + content->Parent()->LocalRect().Center() - point));
}

void ScrollRect::StopMovement() {
    velocity_ = wheelBacklog_ = Vec2(0);
}

// Judges by the larger part of the movement, with a tie counting as horizontal. A drag across this
// view is declined only if an enabled scroll view above runs that way; otherwise it is taken here.
bool ScrollRect::WantsDrag(const PointerEventData& event) const {
    const Axis axis = std::abs(event.delta.x) >= std::abs(event.delta.y) ? kAxisX : kAxisY;
    if (Scrolls(axis)) return true;
    for (Ref<Node> above = GetNode().Parent(); above; above = above->Parent()) {
        const Ref<ScrollRect> outer = above->GetComponent<ScrollRect>();
        if (outer && outer->IsEnabled() && outer->Scrolls(axis)) return false;
    }
    return horizontal || vertical;
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    if (!content) return;
    StopMovement();
    dragging_ = true;
    // Taking off the delta gives the pointer's place before this movement, so that the first
    // stretch of the drag is not lost.
    dragStartPointer_ = ToContentSpace(event.position - event.delta);
    dragStartContent_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!dragging_ || !content) return;
    // Measured from the start of the drag, not from the last position, so the rubber band's
    // shortening does not build up from event to event.
    const Vec2 wanted = dragStartContent_ + ToContentSpace(event.position) - dragStartPointer_;
    const Vec2 allowed = GetRange().Clamp(wanted);
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (!Scrolls(axis)) continue;
        position[axis] = allowed[axis];
        if (movement == Movement::Elastic)
            position[axis] += RubberBand(wanted[axis] - allowed[axis], View().Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

bool ScrollRect::WantsScroll() const {
    if (wheelStep == 0 || !content) return false;
    // Inside a vertical list the wheel belongs to that list.
    return WantsDrag({.delta = {0, 1}});
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    velocity_ = Vec2(0);
    // Positive y moves towards the bottom, so a scrollDelta.y of -1 with a step of 160 adds 160. A
    // view that scrolls both ways uses the wheel vertically.
    wheelBacklog_ += event.scrollDelta * wheelStep * (vertical ? Vec2(0, -1) : Vec2(1, 0));
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    StopMovement();
}

// Returns the next position on one axis and updates its speed and backlog in place. A wheel
// backlog comes first, then the pull back into range, then free coasting.
float ScrollRect::Glide(Axis axis, float position, const Range& range, float seconds) {
    const auto limit = [&](float value) { return std::clamp(value, range.atOne[axis], range.atZero[axis]); };
    float& speed = velocity_[axis];
    if (float& backlog = wheelBacklog_[axis]; backlog != 0) {
        // The last bit is taken whole, so the backlog reaches exactly zero, which the early return
        // in LateUpdate tests for.
        const float step = std::abs(backlog) < kRestDistance ? backlog : backlog * ShareAfter(seconds, kWheelRate);
        backlog -= step;
        return limit(position + step);
    }
    if (const float excess = position - limit(position); excess != 0 && movement == Movement::Elastic) {
        // A critically damped spring.
        const float drift = (speed + kSpringRate * excess) * seconds, decay = std::exp(-kSpringRate * seconds);
        const float remaining = (excess + drift) * decay;
        // Crossing the end also counts as arriving, so the spring stops there and does not swing
        // past it.
        const bool rests = std::abs(remaining) < kRestDistance || remaining * excess < 0;
        speed = rests ? 0 : (speed - kSpringRate * drift) * decay;
        return limit(position) + (rests ? 0 : remaining);
    }
    // A speed of 1000 falls to 100 after a second.
    speed = inertia && std::abs(speed) >= kRestSpeed ? speed * std::pow(kSpeedKeptPerSecond, seconds) : 0;
    position += speed * seconds;
    // Elastic content may coast past the end, and the spring catches it in the next frame. Clamped
    // content stops dead.
    if (movement == Movement::Elastic || position == limit(position)) return position;
    speed = 0;
    return limit(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const bool untouched = content->AnchoredPosition() == lastPosition_ && content->Size() == lastContentSize_ &&
                           View().Size() == lastViewSize_;
    // Skips the layout and range work while nothing changes. A new position or size, a speed or a
    // backlog wakes it again.
    if (untouched && resting_ && velocity_ == Vec2(0) && wheelBacklog_ == Vec2(0)) return;

    Layout::Settle();
    const float seconds = Time::Delta();
    const Range range = GetRange();
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (!Scrolls(axis)) {
            velocity_[axis] = wheelBacklog_[axis] = 0;
        } else if (!dragging_) {
            position[axis] = Glide(axis, position[axis], range, seconds);
        } else if (inertia && seconds > 0) {
            // The hand's speed is smoothed over frames and kept, so that on release Glide carries
            // on from it. A frame of zero length is left out, as it would divide by zero.
            const float handSpeed = (position[axis] - lastPosition_[axis]) / seconds;
            velocity_[axis] = Lerp(velocity_[axis], handSpeed, ShareAfter(seconds, kSpeedTrackingRate));
        }
    }
    content->SetAnchoredPosition(position);

    const bool moved = std::exchange(lastPosition_, position) != position;
    resting_ = !moved && !dragging_;
    lastContentSize_ = content->Size();
    lastViewSize_ = View().Size();
    // Raised after the new state is stored, so a handler that moves the content is noticed in the
    // next frame.
    if (moved) onValueChanged.Raise(range.Normalize(position));
}

ScrollRect& AddScrollView(Node& node, ScrollDirection direction) {
    const bool vertical = direction == ScrollDirection::Vertical;
    Node& viewport = node.AddChild("Viewport").Stretch();
    viewport.Add<RectMask>();
    // The clear image gives drags something to hit in the gaps between items.
    viewport.Add<Image>(Color::Clear());

    Node& content = viewport.AddChild("Content");
    // Stretched across the view and pinned at its starting edge; with the pivot on that edge too,
    // the fitter makes it grow down or to the right.
    content.SetAnchors(vertical ? Anchor::TopLeft : Anchor::BottomLeft, vertical ? Anchor::TopRight : Anchor::TopLeft);
    content.SetPivot(vertical ? Anchor::Top : Anchor::Left);
    content.Add<ContentSizeFitter>(vertical ? Fit::Height : Fit::Width);

    ScrollRect& scroll = node.Add<ScrollRect>();
    scroll.viewport = viewport;
    scroll.content = content;
    scroll.vertical = vertical;
    scroll.horizontal = !vertical;
    return scroll;
}

}  // namespace engine
