#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/host/Display.h"
#include "engine/ui/UiInspector.h"
#include "game/boot/Game.h"

namespace game {

struct DriverOptions {
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    DateTime now{2027, 1, 4, 10};
    /// The device's.
    std::string language = "English";
    /// Empty: the local backend.
    std::string backendUrl;
    /// Runs in place of loading the first scene, with all content registered.
    Action start;
    /// For measuring: is handed every frame, and must run it.
    std::function<void(const Action& frame)> aroundFrame = [](const Action& frame) { frame(); };
};

/// Plays the whole game without a display, on a virtual clock, as fast as it can. Input takes the mouse's road, and
/// virtual time waits for a request in flight, so the same seed and steps give the same run.
///
/// Positions are the engine's: logical pixels from the lower left corner. A step that cannot be taken throws, and says
/// what was on the screen instead.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    /// How long a step waits for its target to appear, in seconds.
    static constexpr double kPatience = 5;
    /// How many frames a quick drag moves in.
    static constexpr int kDragFrames = 12;

    /// The target of a tap did not appear, or stayed covered.
    struct Unreachable : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// Starts the game and runs its first frame.
    explicit Driver(DriverOptions options);

    // Time.
    void RunFrames(int64_t count = 1);
    void Wait(double seconds);
    /// False when the time runs out, or the game quits, first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Moves the wall clock alone, as if the device had slept.
    void Skip(TimeSpan time) { clock_.Advance(time); }

    // Input.
    void TapAt(Vec2 position);
    /// The last names of a node's path, with or without "(Clone)": `Tap("Common_Popup/Panel/Close")`. Names in
    /// between may be left out. Waits until it can be reached.
    void Tap(std::string_view path);
    /// Whatever lies on top at this node's centre gets the tap.
    void Tap(const Node& node) { TapAt(PositionOf(node)); }
    /// The element that shows exactly this text, or failing that the button whose texts include it.
    void TapText(std::string_view text);
    /// Comes to rest before it lets go.
    void Drag(Vec2 from, Vec2 to);
    /// The same, moving for this long: a carousel turns a page for a quick swipe only.
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Drag(const Node& from, const Node& to) { Drag(PositionOf(from), PositionOf(to)); }
    /// The parts of a drag, for looking at the game in the middle of one.
    void Press(Vec2 position);
    /// In the given number of frames, at least one.
    void MoveTo(Vec2 position, int64_t frames = kDragFrames);
    void Release();
    /// Where the pointer last was; at first, in the middle of the screen.
    void Wheel(float notches);
    void Key(std::string_view name);
    void Type(std::string_view text);
    void SetFocus(bool hasFocus);

    // Looking.
    std::vector<UiElement> Ui() const { return ListUiElements(); }
    /// The last active node whose path ends as for Tap; empty when there is none.
    Ref<Node> Find(std::string_view path) const;
    /// Whether any visible text contains this one.
    bool Shows(std::string_view text) const;
    /// The visible elements, a line each, for failure messages.
    std::string DescribeUi() const;
    /// The centre of a node on the screen, through the camera when it is in the world.
    static Vec2 PositionOf(const Node& node);
    std::optional<std::string> Store(const std::string& key) const;
    /// 540 x 960.
    Bitmap Capture();
    void Shot(const std::filesystem::path& file) { Capture().SavePng(file); }
    /// Draws the screen and counts the batches that it took.
    int DrawCalls();

    // The run.
    bool HasQuit() const { return game_->GetEngine().HasQuit(); }
    /// Closes the window as a player would.
    void Quit();
    /// Quits, lets the wall clock move on, and starts again on the same data folder.
    void Restart(TimeSpan closedFor = {});
    /// Starts again without the game hearing of its end, as after a kill. `meanwhile` runs while no game does.
    void KillAndRestart(TimeSpan closedFor = {}, const Action& meanwhile = {});

private:
    void Start();
    void RunInput();
    void TapWhenReachable(std::string_view wanted, const std::function<int(const UiElement&)>& score);

    DriverOptions options_;
    VirtualClock clock_;
    std::unique_ptr<Game> game_;
    /// Made for the first picture.
    std::unique_ptr<Display> display_;
    Vec2 pointer_;
    int64_t frames_ = 0;
};

}  // namespace game
