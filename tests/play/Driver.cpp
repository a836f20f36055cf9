/*
 * Runs the game frame by frame on a virtual clock and feeds it input as a player would. Each step
 * queues events and runs frames until the queue is empty, so when a call returns the game has
 * taken its input in. Taps by path or text first poll the visible elements for a target that has
 * stopped moving, then end in the same press and release as a tap at a position. The clock, the
 * frame count and the options outlive a restart; the game and its display do not.
 */
#include "tests/play/Driver.h"

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/base/TextFile.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace game {
namespace {

constexpr glm::ivec2 kShotSize{540, 960};
// Frames between a tap's press and release, between a drag's last move and its release, and after
// a turn of the wheel.
constexpr int kHoldFrames = 2, kRestFrames = 6, kWheelFrames = 6;

bool IsNamed(const Node& node, std::string_view name) {
    const std::string_view own = node.Name();
    return own == name || (own.starts_with(name) && own.substr(name.size()) == "(Clone)");
}

// The last name must be the node's own; the others are matched upwards, and ancestors that do not
// fit are passed over. "Common_Popup/Close" thus fits Common_Popup(Clone)/Panel/Close. Without a
// slash, rfind gives npos, which plus one is 0, so the whole path is the name.
bool HasPath(const Node& node, std::string_view path) {
    if (!IsNamed(node, path.substr(path.rfind('/') + 1))) return false;
    std::vector<std::string_view> names = SplitFields(path, '/');
    names.pop_back();
    for (Ref<Node> above = node.Parent(); above && !names.empty(); above = above->Parent()) {
        if (IsNamed(*above, names.back())) names.pop_back();
    }
    return names.empty();
}

// Goes on after a match and overwrites it, so the last one in depth-first order wins. An inactive
// node is skipped with all below it.
void FindLast(const std::vector<std::unique_ptr<Node>>& nodes, std::string_view path, Ref<Node>& found) {
    for (const auto& node : nodes) {
        if (!node->ActiveInHierarchy()) continue;
        if (HasPath(*node, path)) found = *node;
        FindLast(node->ChildList(), path, found);
    }
}

// A node under no canvas counts as in the world.
bool IsInWorld(const Node& node) {
    const Ref<Canvas> canvas = node.GetComponentInParent<Canvas>();
    return !canvas || canvas->Space() == CanvasSpace::World;
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)), clock_(options_.now) {
    // Seeded here and not in Start, so a restart does not seed again.
    Random::Seed(options_.seed);
    Start();
}

void Driver::Start() {
    game_ = std::make_unique<Game>(GameOptions{
        .services = {.dataFolder = options_.dataFolder, .backendUrl = options_.backendUrl, .openLinks = false},
        .deviceLanguage = options_.language,
        .start = options_.start});
    pointer_ = Screen::Bounds().Center();
    RunFrames();
}

void Driver::RunFrames(int64_t count) {
    // A frame is no whole number of ticks, so each step is the difference of two exact times.
    const auto ticksAt = [](int64_t frame) { return frame * TimeSpan::kTicksPerSecond / kFramesPerSecond; };
    // The frame count is not reset by a restart, so rounding never adds up over a long run. Once
    // the game has quit, no further frame runs.
    for (; count > 0 && !HasQuit(); --count, ++frames_) {
        game_->GetServices().WaitWhileBusy();
        clock_.Advance(TimeSpan(ticksAt(frames_ + 1) - ticksAt(frames_)));
        options_.aroundFrame([this] { game_->GetEngine().RunFrame(1.0 / kFramesPerSecond); });
    }
}

void Driver::Wait(double seconds) {
    RunFrames(std::llround(seconds * kFramesPerSecond));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last: 5 seconds allow 300
    // frames and 301 tests.
    for (int64_t left = std::llround(seconds * kFramesPerSecond); !condition(); --left) {
        if (left <= 0 || HasQuit()) return false;
        RunFrames();
    }
    return true;
}

void Driver::RunInput() {
    // Runs one frame even with an empty queue, then as many as the queued events need.
    do {
        RunFrames();
    } while (Input::HasQueuedEvents() && !HasQuit());
}

void Driver::Press(Vec2 position) {
    pointer_ = position;
    Input::FeedPointerMove(position);
    Input::FeedPointerDown(position);
    RunInput();
}

void Driver::MoveTo(Vec2 position, int64_t frames) {
    // The new position is stored at once, while the path is drawn from the old one. In 12 frames
    // the moves land at 1/12, 2/12 and so on, the last exactly on the target.
    const Vec2 from = std::exchange(pointer_, position);
    frames = std::max<int64_t>(frames, 1);
    for (int64_t step = 1; step <= frames; ++step) {
        Input::FeedPointerMove(Lerp(from, position, static_cast<float>(step) / static_cast<float>(frames)));
        RunInput();
    }
}

void Driver::Release() {
    Input::FeedPointerUp(pointer_);
    RunInput();
    RunFrames();
}

void Driver::TapAt(Vec2 position) {
    Press(position);
    RunFrames(kHoldFrames);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    // 12 frames at 60 a second make 0.2 seconds, which the other overload rounds back to 12
    // frames.
    Drag(from, to, static_cast<double>(kDragFrames) / kFramesPerSecond);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    MoveTo(to, std::llround(seconds * kFramesPerSecond));
    RunFrames(kRestFrames);
    Release();
}

void Driver::Tap(std::string_view path) {
    TapWhenReachable(path, [&](const UiElement& element) {
        // Climbs from the element to the nearest node that fits the path. The node's own element
        // scores 2, a button somewhere inside it 1, and anything else inside it 0, which is never
        // tapped.
        for (Ref<Node> node = element.node; node; node = node->Parent()) {
            if (HasPath(*node, path)) return node == element.node ? 2 : element.button ? 1 : 0;
        }
        return 0;
    });
}

void Driver::TapText(std::string_view text) {
    TapWhenReachable(text, [&](const UiElement& element) {
        // For "Play", a button reading "Play" scores 3, a button reading "Play now" 2, and a plain
        // label "Play" 1.
        if (element.text == text) return element.button ? 3 : 1;
        return element.button && element.text.find(text) != std::string::npos ? 2 : 0;
    });
}

/// Takes the top-most of the elements that score best, once it has stopped moving or patience has run out.
void Driver::TapWhenReachable(std::string_view wanted, const std::function<int(const UiElement&)>& score) {
    constexpr float kAtRest = 2;
    std::optional<Vec2> target;
    const bool settled = WaitUntil(
        [&] {
            // Keeps the last look's target to compare with, so at least one frame passes before a
            // tap. Two looks less than 2 pixels apart count as rest.
            const std::optional<Vec2> before = std::exchange(target, std::nullopt);
            int best = 1;
            for (const UiElement& element : Ui()) {
                // Equal scores pass, so a later element replaces an earlier one; starting at 1
                // keeps out those that score 0.
                if (!element.reachable || score(element) < best) continue;
                best = score(element);
                target = element.rect.Center();
            }
            return before && target && glm::distance(*before, *target) < kAtRest;
        },
        kPatience);
    // A target that is still moving when time runs out is tapped where it was last seen. Only a
    // last look that found none throws.
    if (!settled && !target) {
        throw Unreachable(fmt::format("\"{}\" cannot be tapped. On the screen:\n{}", wanted, DescribeUi()));
    }
    TapAt(*target);
}

void Driver::Wheel(float notches) {
    // Sends the pointer's place first, so that the wheel turns over the spot where the last step
    // left it.
    Input::FeedPointerMove(pointer_);
    Input::FeedWheel(notches);
    RunInput();
    RunFrames(kWheelFrames);
}

void Driver::Key(std::string_view name) {
    // The press is taken in before the release is queued, so the key is down for at least one
    // frame.
    Input::FeedKey(name);
    RunInput();
    Input::FeedKeyUp(name);
    RunFrames();
}

void Driver::Type(std::string_view text) {
    Input::FeedText(text);
    RunInput();
    RunFrames();
}

void Driver::SetFocus(bool hasFocus) {
    if (!HasQuit()) game_->GetEngine().SetFocus(hasFocus);
    RunFrames();
}

Ref<Node> Driver::Find(std::string_view path) const {
    Ref<Node> found;
    FindLast(game_->GetEngine().Roots(), path, found);
    return found;
}

bool Driver::Shows(std::string_view text) const {
    // Covered elements count too, unlike for a tap.
    return std::ranges::any_of(Ui(),
                               [&](const UiElement& element) { return element.text.find(text) != std::string::npos; });
}

std::string Driver::DescribeUi() const {
    std::string lines;
    for (const UiElement& element : Ui()) {
        lines += fmt::format("  {} \"{}\"{}{}\n", element.path, element.text, element.button ? " button" : "",
                             element.reachable ? "" : " (covered)");
    }
    return lines;
}

Vec2 Driver::PositionOf(const Node& node) {
    // Brings layout up to date first, or the rectangle could be that of an earlier state.
    Canvas::ForceUpdateCanvases();
    const Vec2 center = node.WorldRect().Center();
    return IsInWorld(node) ? Camera::Showing(node)->WorldToScreen().Apply(center) : center;
}

std::optional<std::string> Driver::Store(const std::string& key) const {
    return game_->GetServices().Store().Find(key);
}

Bitmap Driver::Capture() {
    if (!display_) display_ = std::make_unique<Display>(Display::Options{.size = kShotSize, .offscreen = true});
    return display_->Capture();
}

int Driver::DrawCalls() {
    // Draws a new picture, so the count belongs to the screen as it is now.
    Capture();
    return display_->DrawCalls();
}

void Driver::Quit() {
    game_->GetEngine().Quit();
    RunFrames();
}

void Driver::Restart(TimeSpan closedFor) {
    Quit();
    KillAndRestart(closedFor);
}

void Driver::KillAndRestart(TimeSpan closedFor, const Action& meanwhile) {
    // The old game must be gone before Start: assigning a new one there would build it while the
    // old still held the data folder. The clock moves only after `meanwhile`, which therefore
    // still sees the time of the kill.
    display_.reset();
    game_.reset();
    if (meanwhile) meanwhile();
    Skip(closedFor);
    Start();
}

}  // namespace game
