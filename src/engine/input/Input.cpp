#include "engine/input/Input.h"

#include <deque>
#include <set>

#include "engine/input/EventSystem.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

/// How far the two touches of a pinch part for each notch of the wheel, and the most they do so in one frame.
constexpr float kPinchPerNotch = 96;
constexpr float kMinPinchStep = 12;
constexpr float kPinchSharePerFrame = 0.25f;
constexpr float kPinchGap = 600;

struct Event {
    enum class Type { Move, Down, Up, Wheel, Key, KeyUp, Text };
    Type type;
    Vec2 position;
    float notches = 0;
    std::string text;
};

class InputState {
public:
    InputState() {
        Engine::Current().On(FramePhase::Input, [this] { RunFrame(); });
    }

    std::deque<Event> queue;
    Vec2 position;
    bool down = false, up = false, held = false, multiTouch = true;
    float wheel = 0;
    std::vector<std::string> keys;
    std::set<std::string, std::less<>> heldKeys;
    std::vector<Touch> touches;

private:
    void RunFrame() {
        const Vec2 before = position;
        down = up = false;
        wheel = 0;
        keys.clear();
        touches.clear();
        if (queue.empty() && !held && pinchBacklog_ == 0) return;

        TakePointerEvents();
        if (down || up || held) {
            AddPointerTouch(down ? Vec2(0) : position - before);
        } else {
            AddPinchTouches();
        }
        Dispatch(position != before);
    }

    /// Stops at a press, a release or a key, so that each gets a frame of its own and they keep their order.
    void TakePointerEvents() {
        while (!queue.empty() && !down && !up && keys.empty() && typed_.empty()) {
            const Event event = std::move(queue.front());
            queue.pop_front();
            switch (event.type) {
                case Event::Type::Move: position = event.position; break;
                case Event::Type::Down:
                    position = event.position;
                    down = !std::exchange(held, true);
                    break;
                case Event::Type::Up:
                    position = event.position;
                    up = std::exchange(held, false);
                    break;
                case Event::Type::Wheel: wheel += event.notches; break;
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
        pinchBacklog_ = 0;
        const TouchPhase ongoing = delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
        touches.push_back({position, delta, down ? TouchPhase::Began : up ? TouchPhase::Ended : ongoing});
    }

    void AddPinchTouches() {
        pinchBacklog_ = multiTouch ? pinchBacklog_ + wheel * kPinchPerNotch : 0;
        if (pinchBacklog_ == 0) return;
        const float limit = std::clamp(std::abs(pinchBacklog_) * kPinchSharePerFrame, kMinPinchStep, kPinchPerNotch);
        const float step = std::clamp(pinchBacklog_, -limit, limit);
        pinchBacklog_ -= step;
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
            events.Move(position);
        }
        if (up) events.Release(position);
        for (const std::string& key : keys) events.PressKey(key);
        if (!typed_.empty()) events.Type(std::exchange(typed_, {}));
    }

    std::string typed_;
    float pinchBacklog_ = 0;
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

Vec2 Input::PointerPosition() {
    return State().position;
}

bool Input::PointerDown() {
    return State().down;
}

bool Input::PointerUp() {
    return State().up;
}

bool Input::PointerHeld() {
    return State().held;
}

float Input::Wheel() {
    return State().wheel;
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
    return State().touches.at(static_cast<size_t>(index));
}

bool Input::MultiTouchEnabled() {
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

}  // namespace engine
