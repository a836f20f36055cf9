#pragma once

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/play/autoplay/BoardPlanner.h"

namespace game {

/// Measures the game's curve, wave by wave, from the autoplayer's moves on the board. The moves that the tutorial's
/// hand leads are not among them.
class PlayJournal {
public:
    struct Wave {
        int moves = 0;
        int energySpent = 0;
        int itemsSold = 0;
        /// Since the first move, at the wave's last one. It includes the waits.
        TimeSpan clock;
        TimeSpan waitedForEnergy, waitedForGenerators, waitedForCooking;
        int fewestFreeCells = INT_MAX;
        // At the wave's last move.
        int coveredCells = 0, energy = 0, level = 0, gold = 0, jewels = 0, housingQuest = 0;
        /// Items that lay free on the board for the first time.
        std::vector<int> newItems;
    };

    /// Call it before the move is made.
    void Note(const BoardMove& move);

    const std::map<int, Wave>& Waves() const { return waves_; }
    /// Whether an item of this kind was ever tapped or dragged.
    bool WasUsed(int itemIndex) const { return used_.contains(itemIndex); }
    int BubbleCount() const { return static_cast<int>(bubbles_.size()); }
    /// A table with a line for each wave.
    std::string Describe() const;

private:
    void NoteBoard(Wave& wave);
    void NoteMove(Wave& wave, const BoardMove& move);

    DateTime start_;
    std::map<int, Wave> waves_;
    std::set<int> seen_, used_;
    /// By the item's UID.
    std::set<std::string> bubbles_;
};

}  // namespace game
