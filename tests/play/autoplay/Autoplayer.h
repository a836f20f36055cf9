#pragma once

#include <functional>
#include <string>

#include "tests/play/Driver.h"
#include "tests/play/autoplay/BoardPlanner.h"

namespace game {

class UI_UserLevelUpRewardPopup;

/// Plays the game from wherever it stands, the title screen included. It reads the game's state but acts only by taps
/// and drags, follows the tutorial's hand, never pays and never watches an ad. When it runs out of energy or things to
/// do, it puts the device to sleep for a while.
///
/// It keeps nothing about the game between two moves, so a test may restart the game or play along at any time.
class Autoplayer {
public:
    explicit Autoplayer(Driver& play) : play_(play) {}

    // These throw, and say where it is stuck, when the game stops moving on.
    /// The goal is tested between moves, once the in-game scene is up.
    void PlayUntil(const std::function<bool()>& goal);
    void PlayToWave(int wave);
    /// Until the last order is served and the last housing quest is paid.
    void PlayToEnd();
    static bool HasFinished();

    /// Otherwise it taps through the opening story.
    bool skipsStory = false;
    /// How long it looks at the board after a move, in seconds. Taps follow each other four times as fast.
    double thinkingTime = 0;
    /// Told of each move on the board just before it is made.
    std::function<void(const BoardMove&)> onBoardMove;

    /// The wall-clock time that it has slept through so far.
    TimeSpan Slept() const { return slept_; }
    static Vec2 CellPosition(int slot);

private:
    void Move();
    void WatchStory();
    void FollowTutorial();
    void AnswerPopup();
    void PlayWorld();
    void PlayBoard();
    bool ServeOrders();
    void Perform(const BoardMove& move);
    /// Selects the cell, or presses the bottom panel's button when that already describes it.
    void PressOnPanel(int slot, const Node& button);
    /// Scrolls the strip instead when the point is out of sight.
    void TapOnStrip(Vec2 position);
    /// Scrolls the list first when the claim is out of sight.
    void ClaimInPass(UI_UserLevelUpRewardPopup& pass, int level);
    /// The top-most reachable button with the first of these names that there is; false for none.
    bool TapAnyOf(std::initializer_list<std::string_view> names);
    void Sleep(TimeSpan time);
    [[noreturn]] void GiveUp() const;

    Driver& play_;
    TimeSpan slept_{};
};

}  // namespace game
