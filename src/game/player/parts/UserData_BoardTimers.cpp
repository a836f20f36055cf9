/*
 * Moves the board's timed records forward once per frame: generators, self-producers, chests and
 * bubbles. Deadlines are stored as absolute ticks, with -1 for a cool-down or chest opening that
 * is not running, so time spent away is caught up by comparing them with the current time. Update
 * walks the slots, lets the Advance methods change records in place, and collects the slots that
 * must produce or burst until the walk is over. Charges holds the rules that generators and
 * self-producers share. Apart from this, a timer that re-arms itself uploads the board at
 * intervals.
 */
#include "game/player/parts/UserData_Board.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "game/core/Debug.h"
#include "game/core/TimerManager.h"
#include "game/data/Metadata.h"
#include "game/player/Arithmetic.h"
#include "game/player/InfoManager.h"

namespace game {

namespace {

constexpr std::int64_t kTicksPerMillisecond = TimeSpan::kTicksPerSecond / 1000;

/// The charges of a generator or of a self-producer, which come back by the same rules.
struct Charges {
    // These are references into the slot's record, so changes land there directly, and a Charges
    // must not outlive its slot.
    int& count;
    std::int64_t& lastChargeTicks;
    std::int64_t& coolDownEndTicks;
    const IngameItemRechargeInfo::Info& row;

    // Dereferences the table row at once, so callers first rule out a RechargeIndex of -1.
    static Charges OfGenerator(SlotDataItem& slot) {
        return {slot.RechargeRemainCount, slot.LastRechargeTimeTicks, slot.RechargeCooltimeTicks,
                *Metadata::IngameItemRecharge.GetInfo(slot.RechargeIndex)};
    }
    static Charges OfSelfProducer(SlotDataItem& slot) {
        return {slot.SelfRechargeRemainCount, slot.LastSelfRechargeTimeTicks, slot.SelfRechargeCooltimeTicks,
                *Metadata::IngameItemRecharge.GetInfo(slot.SelfRechargeIndex)};
    }

    bool IsCoolingDown() const { return coolDownEndTicks != -1; }

    std::int64_t IntervalsSinceLastCharge(std::int64_t now) const {
        // At least one tick, so that a recharge_sec of 0 does not divide by zero. With 60 seconds
        // per charge, 150 seconds give 2 intervals.
        const std::int64_t interval = std::max<std::int64_t>(1, row.recharge_sec * TimeSpan::kTicksPerSecond);
        return (DateTime(now) - DateTime(lastChargeTicks)).Ticks() / interval;
    }

    /// One charge at most, however long the absence.
    void Trickle(std::int64_t now) {
        if (IntervalsSinceLastCharge(now) < 1) return;
        // The stamp jumps to now even when the count is full, so a full generator banks no time.
        // It also drops the remainder: with 60 seconds per charge, 150 seconds give one charge and
        // the other 90 are gone.
        lastChargeTicks = now;
        if (count < row.recharge_max_value) ++count;
    }

    /// Gives a charge for each interval that has passed, or all of them when not even one has.
    bool TryEndCoolDown(std::int64_t now) {
        // A cool-down that ends exactly now still runs; it ends on a later call.
        if (coolDownEndTicks >= now) return false;
        coolDownEndTicks = -1;
        // Set before the intervals are looked at, because the full count is also the cap below.
        // With a maximum of 10, 3 intervals give 3 charges, 25 give 10 and none give 10.
        count = row.recharge_max_value;
        if (const std::int64_t intervals = IntervalsSinceLastCharge(now); intervals > 0) {
            count = static_cast<int>(std::min<std::int64_t>(intervals, count));
            lastChargeTicks = now;
        }
        return true;
    }

    void StartCoolDown(OnlineListener& online) {
        coolDownEndTicks = DateTime::Now().AddSeconds(row.cooltime).Ticks();
        online.OnSendNotification(eNotificationType::eNotificationType_Generator, row.cooltime);
    }
};

}  // namespace

void UserData_Board::Update() {
    // Nothing is lost by waiting for the view, since the deadlines are absolute.
    if (!BoardView().IsBoardReady()) return;
    const std::int64_t now = DateTime::Now().Ticks();
    // Production and bursting replace records, so they wait until the walk is over.
    std::vector<int> producers;
    std::vector<int> bubbles;
    for (const auto& [index, record] : UserData_BoardData->SlotData) {
        // A reference of its own keeps the record alive while the handlers run, even if the slot
        // is given another one.
        const Shared<SlotDataItem> slot = record;
        // Caught per slot, so one record that fails is logged and the walk goes on with the next.
        try {
            if (slot->IsInBubble()) {
                if (AdvanceBubble(*slot, now)) bubbles.push_back(index);
                // What sits in a bubble neither charges nor opens until it is out.
                continue;
            }
            AdvanceGenerator(index, slot);
            if (AdvanceSelfProducer(index, *slot, now)) producers.push_back(index);
            AdvanceChest(index, *slot, now);
        } catch (const std::exception& error) {
            Debug::LogError(fmt::format("error occured : {0}", error.what()));
        }
    }
    for (const int index : producers) Produce(index);
    for (const int index : bubbles) BurstBubble(index);
}

void UserData_Board::AdvanceGenerator(int slotIndex, Shared<SlotDataItem> slot) {
    if (slot->RechargeIndex == -1) return;
    if (CheckIfFixedGenerator(slot->ItemIndex)) {
        CheckFixedGenerator(slotIndex, slot);
    } else {
        CheckNormalGenerator(slotIndex, slot);
    }
}

void UserData_Board::CheckNormalGenerator(int slotIndex, Shared<SlotDataItem> slot) {
    const std::int64_t now = DateTime::Now().Ticks();
    Charges charges = Charges::OfGenerator(*slot);
    if (!charges.IsCoolingDown()) {
        charges.Trickle(now);
        // No charges and no cool-down would leave the generator stuck, so it is filled up.
        // SetRechargeItemCoolTime must therefore run before the next Update once the last charge
        // is spent, or the cool-down is skipped.
        if (charges.count <= 0) charges.count = charges.row.recharge_max_value;
    } else if (charges.TryEndCoolDown(now)) {
        ShowCoolDown(slotIndex, false);
    }
}

void UserData_Board::CheckFixedGenerator(int slotIndex, Shared<SlotDataItem> slot) {
    const std::int64_t now = DateTime::Now().Ticks();
    if (slot->RechargeCooltimeTicks == -1) {
        // Keeping the stamp at now means no charges trickle in under the fixed rules, and none
        // have piled up when the normal rules take over.
        slot->LastRechargeTimeTicks = now;
        if (slot->RechargeRemainCount <= 0) slot->RechargeRemainCount = GetFixedMaximum(*slot);
    } else if (slot->RechargeCooltimeTicks < now) {
        slot->RechargeCooltimeTicks = -1;
        // The whole amount returns at once, however long the cool-down has been over.
        slot->RechargeRemainCount = GetFixedMaximum(*slot);
        ShowCoolDown(slotIndex, false);
    }
}

bool UserData_Board::AdvanceSelfProducer(int slotIndex, SlotDataItem& slot, std::int64_t now) {
    if (slot.SelfRechargeIndex == -1) return false;
    Charges charges = Charges::OfSelfProducer(slot);
    if (charges.IsCoolingDown()) {
        if (charges.TryEndCoolDown(now)) ShowCoolDown(slotIndex, false);
        // Even when the cool-down has just ended, production waits for the next frame.
        return false;
    }
    // Unlike a normal generator, an empty self-producer without a cool-down is not filled up; it
    // waits for the next interval.
    charges.Trickle(now);
    return charges.count > 0;
}

void UserData_Board::AdvanceChest(int slotIndex, SlotDataItem& slot, std::int64_t now) {
    const bool isOpening = slot.ChestIndex != -1 && slot.ChestOpenTimeTicks != -1 && !slot.ChestOpened;
    if (!isOpening || slot.ChestOpenTimeTicks >= now) return;
    // From here on isOpening is false, so the panel is told once.
    slot.ChestOpened = true;
    Panels().SetDescription(slotIndex);
}

bool UserData_Board::AdvanceBubble(SlotDataItem& slot, std::int64_t now) {
    // An end time of 0 or less is already past and is never extended, even during an ad.
    if (slot.BubbleEndTicks <= 0 || !Online().IsAdPlaying()) return slot.BubbleEndTicks < now;
    // Pushes the end back by the length of the frame, so the countdown stands still while an ad
    // plays. A frame of 0.0166 seconds adds 17 milliseconds.
    AddSaturating(slot.BubbleEndTicks, std::llround(Time::DeltaTime() * 1000) * kTicksPerMillisecond);
    return false;
}

void UserData_Board::Produce(int slotIndex) {
    if (!BoardView().HasItemView(slotIndex)) return;
    const int freeSlotIndex = BoardView().FindEmptyItemSlot_Neighbor(slotIndex);
    // Without a free neighbour the charge is kept, and Update tries again next frame.
    if (freeSlotIndex == -1) return;
    const auto producer = SlotAt(slotIndex);
    --producer->SelfRechargeRemainCount;
    BoardView().OnCreateItem_FromSelfRecharge(producer, slotIndex, freeSlotIndex);
    // Takes effect only when the charge just spent was the last: going from 3 to 2 starts nothing,
    // going from 1 to 0 does. A cool-down already running keeps its end time.
    if (producer->SelfRechargeCooltimeTicks == -1) SetSelfRechargeItemCoolTime(slotIndex);
}

void UserData_Board::BurstBubble(int slotIndex) {
    // Must be read before the deletion, which puts an empty record in the slot.
    const int remains = Metadata::IngameItem.GetInfo(SlotAt(slotIndex)->ItemIndex)->bubble_timeout_item;
    DeleteSlotData_byKey(slotIndex);
    BoardView().RemoveItem(slotIndex);
    BoardView().ShowBubbleBurst(slotIndex);
    if (remains <= 0) return;
    CreateSlotData_byCreateItem(slotIndex, remains);
    RefreshCookerQuestDatas();
    BoardView().ShowBubbleRemains(slotIndex, remains);
}

void UserData_Board::SetRechargeItemCoolTime(int nSlotIndex) {
    const auto slot = GetSlotData_byKey(nSlotIndex);
    // Does nothing while charges are left, so it may be called after each one spent.
    if (!slot || slot->RechargeIndex == -1 || slot->RechargeRemainCount != 0) return;
    if (CheckIfFixedGenerator(slot->ItemIndex)) {
        // The fixed rules count this wait in hours and send no notification.
        slot->RechargeCooltimeTicks =
            DateTime::Now().AddHours(GameDefine::mainboard_init_generate_recharge_cooltime).Ticks();
    } else {
        Charges::OfGenerator(*slot).StartCoolDown(Online());
    }
    ShowCoolDown(nSlotIndex, true);
}

void UserData_Board::SetSelfRechargeItemCoolTime(int nSlotIndex) {
    const auto slot = GetSlotData_byKey(nSlotIndex);
    if (!slot || slot->SelfRechargeIndex == -1 || slot->SelfRechargeRemainCount != 0) return;
    Charges::OfSelfProducer(*slot).StartCoolDown(Online());
    ShowCoolDown(nSlotIndex, true);
}

void UserData_Board::ShowCoolDown(int slotIndex, bool isCoolingDown) {
    BoardView().SetItemDim(slotIndex, isCoolingDown);
    BoardView().RedrawItem(slotIndex);
}

void UserData_Board::StartBoardSaveRoutine() {
    // A timer that is due at once would re-arm itself without end.
    const int seconds = std::max(1, GameDefine::server_board_data_save_interval_sec);
    // The callback holds a plain pointer to this object, which must still exist when the timer
    // fires.
    TimerManager::Instance()->AddTimer(TimerType::Board, DateTime::Now().AddSeconds(seconds),
                                       [this](const auto&) { OnDoneTimerSaveBoard(); });
}

void UserData_Board::OnDoneTimerSaveBoard() {
    Player().Upload({ServerSaveType::Board, ServerSaveType::Cooker});
    // Arming the next timer here is what makes the upload repeat.
    StartBoardSaveRoutine();
}

}  // namespace game
