#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/player/records/SlotDataItem.h"

namespace game {

/// One thing to do in the board view.
struct BoardMove {
    enum class Kind {
        Tap,
        Drag,
        TakeReward,
        Retrieve,
        StartCooking,
        PullIngredient,
        OpenChest,
        Sell,
        WaitForEnergy,
        Wait
    };

    Kind kind = Kind::Wait;
    /// For a wait, the tool or generator that it is for.
    int slot = -1;
    /// Where a drag ends.
    int target = -1;
    /// How long a wait lasts.
    TimeSpan time{};
};

/// Reads the player's state and picks the move of a thrifty player who works through the shown orders, oldest first.
/// It changes nothing and remembers nothing: make a new one for each move.
class BoardPlanner {
public:
    BoardPlanner();

    BoardMove NextMove() const;
    /// The board as seven columns of item numbers, and what is missing. For failure messages.
    std::string Describe() const;

private:
    using Move = std::optional<BoardMove>;
    using Cell = Shared<SlotDataItem>;

    /// Sets an item aside for an order, or notes that it is missing.
    void Want(int itemIndex);
    void WantDish(int dish);
    int SpareCount(int itemIndex) const;
    /// Whether the item can be merged up into something that is missing.
    bool LeadsToMissing(const SlotDataItem& item) const;
    /// The first usable item that passes the test; empty when there is none.
    Cell Find(const std::function<bool(const SlotDataItem&)>& test) const;

    /// Whether a generator or self-producer makes the chain of something that is missing.
    bool IsInDemand(const SlotDataItem& source) const;
    /// Whether this is a good moment to drop that special item on the target.
    bool IsWorthUsing(const SlotDataItem& special, const SlotDataItem& target) const;

    Move Cook() const;
    Move UseSpecialItem() const;
    Move Merge() const;
    Move Collect() const;
    Move Unpack() const;
    Move Produce() const;
    Move ClearAroundSelfProducer() const;
    Move MakeRoom() const;
    BoardMove Wait() const;

    std::vector<Cell> cells_;
    int freeCells_ = 0;
    /// The usable items on the board that no order has a claim on, by item.
    std::map<int, int> spare_;
    /// Items to make by merging, most urgent first.
    std::vector<int> missing_;
    /// The dish that each tool is cooking or is to cook next, by the tool's slot.
    std::map<int, int> dishByTool_;
};

}  // namespace game
