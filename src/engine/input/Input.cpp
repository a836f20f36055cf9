/*
 * Queues the input that the host feeds and plays it back frame by frame. Each input phase clears
 * the last frame's state, takes events up to the next press, release, key or text, builds the
 * touches from them and passes the result to the EventSystem. The queries for the game read what
 * that phase left behind. A turn of the wheel becomes a backlog of pinch movement that is paid out
 * over several frames.
 */
#include "engine/input/Input.h"

#include <deque>
#include <set>

#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

/// How far the two touches of a pinch part for each notch of the wheel, and the most they do so in one frame.
constexpr float kPinchPerNotch = 96;
constexpr float kMinPinchStep = 12;
constexpr float kPinchSharePerFrame = 0.25f;
constexpr float kPinchGap = 600;

struct Event {
    enum class Type { Move, Down, Up, Cancel, Wheel, Key, KeyUp, Text };
    Type type;
    Vec2 position;
    float notches = 0;
    std::string text;
};

/// The bars beside the screen are covered by no popup's dim, so a press there must not reach the world.
bool IsOnScreen(Vec2 position) {
    return position == glm::clamp(position, Vec2(0), Screen::Size());
}

class InputState {
public:
    InputState() {
        Engine::Current().On(FramePhase::Input, [this] { RunFrame(); });
    }

    std::deque<Event> queue;
    Vec2 position;
    bool down = false, up = false, held = false, multiTouch = true;
    /// This frame handed nothing on to the handlers and had no touch.
    bool idle = true;
    float wheel = 0;
    std::vector<std::string> keys;
    std::set<std::string, std::less<>> heldKeys;
    std::vector<Touch> touches;

private:
    void RunFrame() {
        const Vec2 before = position;
        down = up = cancelled_ = false;
        wheel = 0;
        keys.clear();
        touches.clear();
        // The release of a press may never come once another window has the focus.
        const bool hasFocus = Engine::Current().HasFocus();
        // Queued once, in the frame that finds the focus gone, and behind the events that already
        // wait, so that those take effect first.
        if (std::exchange(hadFocus_, hasFocus) && !hasFocus) queue.push_back({Event::Type::Cancel});
        idle = true;
        // A held pointer needs every frame for its stationary touch, and an unfinished pinch for
        // its next step, even with nothing queued.
        if (queue.empty() && !held && pinchBacklog_ == 0) return;

        TakePointerEvents();
        if (down || up || held) {
            // The pointer's jump to where a press begins is no movement of the finger.
            AddPointerTouch(down ? Vec2(0) : position - before);
        } else {
            AddPinchTouches();
        }
        // A pointer that only hovers reaches no handler.
        idle = touches.empty() && keys.empty() && typed_.empty() && wheel == 0;
        Dispatch(position != before);
    }

    /// Stops at a press, a release or a key, so that each gets a frame of its own and they keep their order.
    void TakePointerEvents() {
        // Moves and wheel turns do not stop the loop: three queued moves and a release all fall
        // into one frame, which ends at the release's position.
        while (!queue.empty() && !down && !up && keys.empty() && typed_.empty()) {
            const Event event = std::move(queue.front());
            queue.pop_front();
            switch (event.type) {
                case Event::Type::Move: position = event.position; break;
                case Event::Type::Down:
                    position = event.position;
                    // A press off the screen does not set `held`, so its release is ignored too. A
                    // second press while one is held does not count either.
                    down = IsOnScreen(position) && !std::exchange(held, true);
                    break;
                case Event::Type::Up:
                    position = event.position;
                    up = std::exchange(held, false);
                    break;
                case Event::Type::Cancel: up = cancelled_ = std::exchange(held, false); break;
                case Event::Type::Wheel:
                    if (IsOnScreen(position)) wheel += event.notches;
                    break;
                case Event::Type::Key:
                    keys.push_back(event.text);
                    heldKeys.insert(event.text);
                    break;
                case Event::Type::KeyUp: heldKeys.erase(event.text); break;
                case Event::Type::Text: typed_ = event.text; break;
            }
        }
    }

    void AddPointerTouch(Vec2 delta) {
        // A press ends any pinch, so the two are never reported together.
        pinchBacklog_ = 0;
        const TouchPhase ongoing = delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
        touches.push_back({position, delta, down ? TouchPhase::Began : up ? TouchPhase::Ended : ongoing});
    }

    void AddPinchTouches() {
        pinchBacklog_ = multiTouch ? pinchBacklog_ + wheel * kPinchPerNotch : 0;
        if (pinchBacklog_ == 0) return;
        // Pays out a quarter of the backlog, but no less than 12 and no more than 96 pixels. One
        // notch adds 96, paid as 24, 18, 13.5, 12, 12, 12 and 4.5; without the smallest step the
        // rest would shrink on and on.
        const float limit = std::clamp(std::abs(pinchBacklog_) * kPinchSharePerFrame, kMinPinchStep, kPinchPerNotch);
        const float step = std::clamp(pinchBacklog_, -limit, limit);
        pinchBacklog_ -= step;
        // The touches stay 300 pixels either side of the pointer, and their deltas alone tell of
        // the pinch: a step of 24 gives -12 and +12, and a negative step turns both inward.
        for (const float side : {-0.5f, 0.5f}) {
            touches.push_back({position + Vec2(side * kPinchGap, 0), {side * step, 0}, TouchPhase::Moved});
        }
    }

    void Dispatch(bool moved) {
        EventSystem& events = Engine::System<EventSystem>();
        if (wheel != 0 && !held && !up) events.Scroll(position, wheel);
        if (down) {
            events.Press(position);
        } else if (moved && (held || up)) {
            // The way to the release is sent as movement before the release itself, so a quick
            // drag still begins and ends where the pointer was let go.
            events.Move(position);
        }
        // A cancel also sets `up`, so it must be tested first.
        if (cancelled_) {
            events.Cancel();
        } else if (up) {
            events.Release(position);
        }
        for (const std::string& key : keys) events.PressKey(key);
        if (!typed_.empty()) events.Type(std::exchange(typed_, {}));
    }

    std::string typed_;
    float pinchBacklog_ = 0;
    bool hadFocus_ = Engine::Current().HasFocus(), cancelled_ = false;
};

InputState& State() {
    return Engine::System<InputState>();
}

}  // namespace

void Input::FeedPointerMove(Vec2 position) {
    State().queue.push_back({Event::Type::Move, position});
}

void Input::FeedPointerDown(Vec2 position) {
    State().queue.push_back({Event::Type::Down, position});
}

void Input::FeedPointerUp(Vec2 position) {
    State().queue.push_back({Event::Type::Up, position});
}

void Input::FeedWheel(float notches) {
    State().queue.push_back({.type = Event::Type::Wheel, .notches = notches});
}

void Input::FeedKey(std::string_view key) {
    State().queue.push_back({.type = Event::Type::Key, .text = std::string(key)});
}

void Input::FeedKeyUp(std::string_view key) {
    State().queue.push_back({.type = Event::Type::KeyUp, .text = std::string(key)});
}

void Input::FeedText(std::string_view text) {
    State().queue.push_back({.type = Event::Type::Text, .text = std::string(text)});
}

bool Input::HasQueuedEvents() {
    return !State().queue.empty();
}

bool Input::IsIdleFrame() {
    return State().idle;
}

Vec2 Input::PointerPosition() {
    return State().position;
}

bool Input::KeyDown(std::string_view key) {
    const auto& keys = State().keys;
    return std::ranges::find(keys, key) != keys.end();
}

bool Input::KeyHeld(std::string_view key) {
    return State().heldKeys.contains(key);
}

int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    // A negative index becomes a huge one in the cast, so `at` throws for it as well.
    return State().touches.at(static_cast<size_t>(index));
}

void Input::SetMultiTouchEnabled(bool enabled) {
    // Turning it off drops the rest of a pinch at the next input phase.
    State().multiTouch = enabled;
}

}  // namespace engine
