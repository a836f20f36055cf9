/*
 * Audits the game's saves by comparing each committed state with the one before. When the stored
 * texts or the count of made items change, a new ledger is parsed, topped up with self-produced
 * items and checked against the old one: by its new receipts if there are some, else by the rules
 * for ordinary play. Payments are collected apart and matched with the issued receipts on demand.
 * Save and Load carry this state into another process.
 */
#include "tests/play/stress/Auditor.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "game/boot/AppInstance.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "platform/Services.h"

namespace game {
namespace {

template <class... Args>
void Require(bool condition, fmt::format_string<Args...> text, Args&&... args) {
    if (!condition) throw std::runtime_error(fmt::format(text, std::forward<Args>(args)...));
}

bool HasSave() {
    return AppInstance::Instance() && AppInstance::Instance()->GetCreateManagerDone() &&
           !platform::DeviceStore::Current().IsWiped();
}

bool AnyGained(const ItemCounts& change) {
    return std::ranges::any_of(change, [](const auto& entry) { return entry.second > 0; });
}

int CountOf(const ItemCounts& counts, int item) {
    return counts.contains(item) ? counts.at(item) : 0;
}

std::vector<std::string> ReceiptsOnlyIn(const Ledger& ledger, const Ledger& other) {
    std::vector<std::string> names;
    for (const auto& [name, receipt] : ledger.receipts) {
        if (!other.receipts.contains(name)) names.push_back(name);
    }
    return names;
}

/// The board lives on in the same frame, so only the items that the terms name are compared.
bool Fulfils(Goods change, const Goods& terms) {
    // With terms of 50 gold and one of item 7, a change of 50 gold, +1 of item 7 and -1 of item 9
    // fulfils them, as item 9 is dropped first. Everything but the items is compared in full.
    std::erase_if(change.items, [&](const auto& entry) { return !terms.items.contains(entry.first); });
    return change == terms;
}

bool IsSelfProduced(int item) {
    for (const auto& [index, producer] : Metadata::IngameItem.infos) {
        if (producer.is_self_create() && std::ranges::count(producer.CachedSelfRechargeInfo()->created_items, item) > 0)
            return true;
    }
    return false;
}

}  // namespace

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Goods, gold, jewels, boosts, stars, experience, stacked, items)

void to_json(nlohmann::json& json, const Receipt& receipt) {
    // Unknown terms are written as null, which keeps them apart from known terms that are empty.
    json = {{"terms", receipt.terms ? nlohmann::json(*receipt.terms) : nlohmann::json()},
            {"isPermanent", receipt.isPermanent},
            {"costsJewels", receipt.costsJewels}};
}

void from_json(const nlohmann::json& json, Receipt& receipt) {
    if (!json.at("terms").is_null()) receipt.terms = json.at("terms").get<Goods>();
    json.at("isPermanent").get_to(receipt.isPermanent);
    json.at("costsJewels").get_to(receipt.costsJewels);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ledger, goods, onBoard, energy, endlessEnergyEnd, receipts)

std::string Auditor::Save() const {
    nlohmann::json books{{"texts", texts_}, {"itemsMade", itemsMade_}, {"issued", issued_},
                         {"paid", paid_},   {"tally", tally_},         {"revision", revision_}};
    books["ledger"] = ledger_ ? nlohmann::json(*ledger_) : nlohmann::json();
    books["encore"] = encore_ ? nlohmann::json(*encore_) : nlohmann::json();
    return books.dump();
}

Auditor Auditor::Load(const std::string& text) {
    const nlohmann::json books = nlohmann::json::parse(text);
    Auditor auditor;
    books.at("texts").get_to(auditor.texts_);
    books.at("itemsMade").get_to(auditor.itemsMade_);
    books.at("issued").get_to(auditor.issued_);
    books.at("paid").get_to(auditor.paid_);
    books.at("tally").get_to(auditor.tally_);
    books.at("revision").get_to(auditor.revision_);
    if (!books.at("ledger").is_null()) auditor.ledger_ = books.at("ledger").get<Ledger>();
    if (!books.at("encore").is_null()) auditor.encore_ = books.at("encore").get<Goods>();
    return auditor;
}

void Auditor::CheckCommit() {
    // The books open once the sign-in has settled whose save this is.
    if (!HasSave() || (!ledger_ && !InfoManager::Instance()->IsSaveSynced())) return;
    const int itemsMade = InfoManager::Instance()->Board->UIDCount;
    // Exchanged before the early return, so the count is current either way. A made item counts as
    // a change even if the stored texts are the same, since self-produced goods may then need
    // crediting.
    const bool hasMadeItems = std::exchange(itemsMade_, itemsMade) != itemsMade;
    Ledger::Texts texts = Ledger::StoredTexts();
    if (texts == texts_ && !hasMadeItems) return;
    ++revision_;
    texts_ = std::move(texts);
    const std::optional<Ledger> before = std::exchange(ledger_, Ledger(texts_));
    // Has to come before the comparison: the ledger was just rebuilt from the stored texts and
    // lacks any credit that the one before it had.
    CreditSelfProduced();
    if (before) CheckStep(*before, *ledger_);
}

void Auditor::CreditSelfProduced() {
    const Ledger::Texts texts = Ledger::LiveTexts();
    if (texts == texts_) return;
    const Ledger live(texts);
    ledger_->onBoard = live.onBoard;
    // If the save holds 2 of a self-produced item and the live game 3, the +1 is added and the
    // ledger says 3. Once the save catches up at 3, that commit shows no unexplained gain.
    ItemCounts unsaved = (live.goods - ledger_->goods).items;
    std::erase_if(unsaved, [](const auto& entry) { return !IsSelfProduced(entry.first); });
    ledger_->goods += {.items = unsaved};
}

void Auditor::CheckStep(const Ledger& before, const Ledger& after) {
    for (const std::string& name : ReceiptsOnlyIn(before, after))
        Require(!before.receipts.at(name).isPermanent, "\"{}\" can be claimed again", name);

    const std::vector<std::string> names = ReceiptsOnlyIn(after, before);
    if (names.empty()) return CheckWithoutReceipt(before, after);

    Goods terms;
    bool areTermsKnown = true, costsJewels = false;
    for (const std::string& name : names) {
        // A re-roll restocks the deals within their period.
        Require(issued_.insert(name).second || name.starts_with("deal"), "\"{}\" was paid twice", name);
        // "deal 12" has its first digit at 5, so the key is the first 4 characters, "deal".
        // Without a digit the length is huge and substr returns the whole name.
        ++tally_[name.substr(0, name.find_first_of("0123456789") - 1)];
        const Receipt& receipt = after.receipts.at(name);
        // Terms of receipts in one commit add up: 100 and 50 gold must show as 150. A single
        // receipt with unknown terms moves the whole commit to the looser check below.
        terms += receipt.terms.value_or(Goods{});
        areTermsKnown &= receipt.terms.has_value();
        costsJewels |= receipt.costsJewels;
    }

    const Goods change = after.goods - before.goods;
    if (names.front().starts_with("star wave") || names.front().starts_with("cookie"))
        encore_ = Goods{.jewels = change.jewels, .boosts = change.boosts, .stacked = change.stacked};
    if (areTermsKnown)
        return Require(Fulfils(change, terms), "{} brought {}\ninstead of {}", names, change.Describe(),
                       terms.Describe());
    // Without terms the amounts cannot be checked, only that something rose and that jewels fell
    // exactly when a receipt costs them.
    const bool hasGained = change.gold > 0 || change.jewels > 0 || change.boosts > 0 || AnyGained(change.stacked) ||
                           after.energy > before.energy || after.endlessEnergyEnd > before.endlessEnergyEnd;
    Require(hasGained && (change.jewels < 0) == costsJewels, "{} brought {}", names, change.Describe());
}

void Auditor::CheckWithoutReceipt(const Ledger& before, const Ledger& after) {
    const Goods change = after.goods - before.goods;
    // Used up by the first match, so the same gain once more is held to the rules below.
    if (encore_ && Fulfils(change, *encore_)) return encore_.reset();

    // Coins are picked up and items sold; a sale is undone; the stack is emptied onto the board.
    const bool hasGivenItem = !std::ranges::includes(after.onBoard, before.onBoard);
    // Gold, jewels or boosts may rise only if something left the board, as from {3, 5} to {5}. The
    // test for that needs both onBoard ranges sorted.
    const bool isIncomeEarned = hasGivenItem || (change.gold <= 0 && change.jewels <= 0 && change.boosts <= 0);
    const bool isGoldSpent = change.gold >= 0 || AnyGained(change.items);
    // A stack that shrinks by 2 needs at least 2 more of that item among the items; one that grows
    // fails. With no change of stacks this holds.
    const bool isStackMoved = std::ranges::all_of(change.stacked, [&](const auto& entry) {
        return entry.second < 0 && CountOf(change.items, entry.first) >= -entry.second;
    });
    Require(isIncomeEarned && isGoldSpent && isStackMoved && change.experience == 0 && change.stars == 0,
            "Without a claim or purchase, the save changed by {}", change.Describe());
}

void Auditor::CheckAllIsSaved() const {
    if (!HasSave() || !ledger_) return;
    const Ledger live(Ledger::LiveTexts());
    const Goods unsaved = live.goods - ledger_->goods;
    // What the recharge has brought, it brings again after a kill.
    const bool isRecharged =
        live.energy > ledger_->energy && live.energy <= std::max(GameDefine::recharge_max_energy, ledger_->energy + 1);
    const std::vector<std::string> receipts = ReceiptsOnlyIn(live, *ledger_);
    // If recharge_max_energy were 100, a saved 40 would allow a live 41 to 100, and a saved 100
    // would allow 101. Live energy below the saved amount fails.
    Require(unsaved == Goods{} && receipts.empty() && (live.energy == ledger_->energy || isRecharged),
            "A kill would lose {}, {} energy and {}", unsaved.Describe(), live.energy - ledger_->energy, receipts);
}

void Auditor::NotePayments() {
    for (const platform::Purchase& purchase : platform::Services::Current().Purchases().PendingPurchases()) {
        if (paid_.insert(PurchaseReceipt(purchase.transactionId)).second) ++revision_;
    }
}

void Auditor::CheckPurchasesAreSettled() const {
    // Names enter issued_ only in CheckStep, so a payment counts as settled once its receipt has
    // appeared in a checked commit.
    for (const std::string& name : paid_) Require(issued_.contains(name), "\"{}\" brought nothing", name);
    Require(platform::Services::Current().Purchases().PendingPurchases().empty(), "A purchase is still pending");
}

}  // namespace game
