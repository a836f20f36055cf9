#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// Keys go by the names printed on them ("A", "F1"); these are the ones that the engine and the game react to.
namespace Key {
inline constexpr std::string_view Escape = "Escape", Return = "Return", Backspace = "Backspace";
}  // namespace Key

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen.
struct Touch {
    Vec2 position;
    /// The movement since the previous frame.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

/// The pointer and the keys. Positions are logical pixels from the lower left corner.
///
/// The host feeds events at any time. They are queued and take effect in a frame's input phase, at most one press or
/// release in each frame, so that none is lost however quickly they come. A press beside the screen is ignored, and
/// losing the focus cancels the press that is under way.
class Input {
public:
    // For the host.
    static void FeedPointerMove(Vec2 position);
    static void FeedPointerDown(Vec2 position);
    static void FeedPointerUp(Vec2 position);
    /// Positive is away from the player: it scrolls up and zooms in.
    static void FeedWheel(float notches);
    static void FeedKey(std::string_view key);
    static void FeedKeyUp(std::string_view key);
    /// Typed text, in UTF-8.
    static void FeedText(std::string_view text);
    /// Whether fed events still wait for a frame.
    static bool HasQueuedEvents();

    // For the game: the state of this frame.
    static Vec2 PointerPosition();
    static bool KeyDown(std::string_view key);
    static bool KeyHeld(std::string_view key);
    /// Whether this frame handled no input: no touch (a held pointer or a pinch under way), key, text or wheel.
    static bool IsIdleFrame();

    /// The pressed pointer is one touch, up to and including the frame of its release. While multi-touch is on, a
    /// turn of the wheel is a pinch of two touches that lasts a few frames.
    static int TouchCount();
    /// Throws for an index out of range.
    static Touch GetTouch(int index);
    static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace engine
