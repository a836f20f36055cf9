/*
 * Turns board moves into statistics per quest wave, kept in a map by wave index. Each noted move
 * first refreshes the wave's snapshot of clock, player data and board, and is then itself counted
 * as a wait or a move. The sets of seen and used items and of bubbles span the waves. Everything
 * is read from the live player data, so a move has to be noted while the board still shows the
 * state before it.
 */
#include "tests/play/autoplay/PlayJournal.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/board_panels/BottomDescriptionManage.h"
#include "game/core/Helper.h"
#include "game/player/InfoManager.h"
#include "game/ui/DataStack_InGame.h"

namespace game {

void PlayJournal::Note(const BoardMove& move) {
    const InfoManager& player = *InfoManager::Instance();
    // Tested before the lookup in the next line creates the wave, or the clock would never start.
    if (waves_.empty()) start_ = DateTime::Now();
    Wave& wave = waves_[player.Quest->GetCurrentQuestWaveIndex()];
    wave.clock = DateTime::Now() - start_;
    wave.energy = player.UserData->Energy();
    wave.level = player.UserData->GetLevel();
    wave.gold = player.UserData->Gold();
    wave.jewels = player.UserData->Jewel();
    wave.housingQuest = player.OutGameQuest->GetCurrentQuestIndex();
    NoteBoard(wave);
    NoteMove(wave, move);
}

void PlayJournal::NoteBoard(Wave& wave) {
    int freeCells = 0;
    wave.coveredCells = 0;
    for (int slot = 0; slot < Helper::kBoardColumns * Helper::kBoardRows; ++slot) {
        const Shared<SlotDataItem> item = InfoManager::Instance()->Board->GetSlotData_byKey(slot);
        // A bubble's item is not listed as new while it is in there, and since seen_ spans the
        // waves, an item is new only in the first wave that shows it.
        if (item->IsEmpty())
            ++freeCells;
        else if (!item->IsUncovered())
            ++wave.coveredCells;
        else if (item->IsInBubble())
            bubbles_.insert(item->UID);
        else if (seen_.insert(item->ItemIndex).second)
            wave.newItems.push_back(item->ItemIndex);
    }
    wave.fewestFreeCells = std::min(wave.fewestFreeCells, freeCells);
}

void PlayJournal::NoteMove(Wave& wave, const BoardMove& move) {
    using enum BoardMove::Kind;
    const InfoManager& player = *InfoManager::Instance();
    const SlotDataItem item = move.slot == -1 ? SlotDataItem() : *player.Board->GetSlotData_byKey(move.slot);
    if (move.kind == WaitForEnergy || move.kind == Wait) {
        TimeSpan& waited = move.kind == WaitForEnergy ? wave.waitedForEnergy
                           : item.CookerIndex != -1   ? wave.waitedForCooking
                                                      : wave.waitedForGenerators;
        waited = waited + move.time;
        return;
    }

    ++wave.moves;
    // Stands before the selection test, so a tap that merely selects counts as use too.
    if (move.kind == Tap || move.kind == Drag) used_.insert(item.ItemIndex);
    // The first tap on a cell only selects it.
    if (DataStack_InGame::Current()->BottomDescriptionManage->CurrentSelectedSlot() != move.slot) return;
    if (move.kind == Sell) ++wave.itemsSold;
    // With DisposeIndex -1 and RechargeIndex 5, a tap is free at an ExtraRechargeCount of 2 and
    // takes energy at 0.
    const bool takesEnergy = item.DisposeIndex != -1 || (item.RechargeIndex != -1 && item.ExtraRechargeCount == 0);
    if (move.kind == Tap && takesEnergy && !player.UserData->isInfiniteEnergyOn) ++wave.energySpent;
}

std::string PlayJournal::Describe() const {
    // The widths in the row format below match these headings, so a column has to change in both.
    std::string text =
        "                        minutes waited for    cells\n"
        "wave minute moves spent energy  rest  cook  free covered sold energy level  gold jewels quest  new items\n";
    for (const auto& [number, wave] : waves_) {
        text += fmt::format(
            "{:4} {:6.0f} {:5} {:5} {:6.0f} {:5.1f} {:5.1f} {:5} {:7} {:4} {:6} {:5} {:5} {:6} {:5}  {}\n", number,
            wave.clock.TotalMinutes(), wave.moves, wave.energySpent, wave.waitedForEnergy.TotalMinutes(),
            wave.waitedForGenerators.TotalMinutes(), wave.waitedForCooking.TotalMinutes(), wave.fewestFreeCells,
            wave.coveredCells, wave.itemsSold, wave.energy, wave.level, wave.gold, wave.jewels, wave.housingQuest,
            fmt::join(wave.newItems, " "));
    }
    return text;
}

}  // namespace game
