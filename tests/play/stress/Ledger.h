#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

/// How many there are of each item.
using ItemCounts = std::map<int, int>;

/// Amounts of everything that the player can own.
struct Goods {
    int64_t gold = 0, jewels = 0, boosts = 0, stars = 0;
    /// Over all levels.
    int64_t experience = 0;
    /// On the reward stack.
    ItemCounts stacked;
    /// On the board, in the inventory and in the cooking tools.
    ItemCounts items;

    Goods& operator+=(const Goods& other);
    Goods operator-(const Goods& other) const;
    bool operator==(const Goods&) const = default;
    std::string Describe() const;
};

/// Something that can be claimed or bought only once.
struct Receipt {
    /// What the tables say that it pays and costs; no value where that depends on chance or on the player.
    std::optional<Goods> terms;
    /// Otherwise the game may forget it, as it does at the end of a day.
    bool isPermanent = false;
    bool costsJewels = false;
};

/// What one save says that the player owns, and what they have claimed and bought. It is read from the save's texts and
/// the tables alone, without the game's own rules.
struct Ledger {
    /// The device store's entries that a ledger is read from.
    using Texts = std::map<std::string, std::string>;

    /// What a kill would leave.
    static Texts StoredTexts();
    /// What the running game holds.
    static Texts LiveTexts();

    explicit Ledger(const Texts& texts);
    /// Empty, to be filled from saved books.
    Ledger() = default;

    Goods goods;
    /// The UIDs of the items on the board.
    std::set<std::string> onBoard;
    /// Apart from the goods, because time alone changes it.
    int energy = 0;
    int64_t endlessEnergyEnd = 0;
    /// By a name that is never used twice.
    std::map<std::string, Receipt> receipts;
};

/// The name of a store purchase's receipt.
std::string PurchaseReceipt(const std::string& transactionId);

}  // namespace game
