/*
 * Keeps what each cooking tool holds: its ingredients, the running cook and the finished dish.
 * Entries are keyed by the tool's UID, which links them to the tool's slot on the board.
 * AddCookerData fills a tool, StartCook_byKey picks the dish and sets an end time, Update counts
 * down, and FinishCook marks the dish done; it stays in the entry until that is removed or
 * replaced. An end time of -1 means nothing is counting down. Most changes save themselves, but
 * UpdateCookerData and FinishCook leave that to others.
 */
#include "game/player/parts/UserData_Board_Cooker.h"

#include <algorithm>

#include "game/core/Helper.h"
#include "game/core/Lookup.h"
#include "game/core/utils/ValueUtil.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/RecordJson.h"

namespace game {

namespace {

// Dereferences the entries, so the table must never hold a null cooker.
int CountCookers(const CookerTable& cookers, auto matches) {
    return static_cast<int>(std::ranges::count_if(cookers, [&](const auto& entry) { return matches(*entry.second); }));
}

// Copies only what identifies the tool. Ingredients and a running cook stay, so it serves both for
// adding an ingredient and for a tool that has changed.
void AssignTool(CookerItem& cooker, const SlotDataItem& tool) {
    cooker.UID = tool.UID;
    cooker.CookerIndex = tool.CookerIndex;
    cooker.CookerLevel = tool.Level;
}

// Depends on the levels of the ingredients and of the tool, so AssignTool must have stored the
// current level first.
int CookingSeconds(const CookerItem& cooker) {
    std::vector<int> levels;
    for (const auto& ingredient : cooker.IngredientData) levels.push_back(ingredient->Level);
    return ValueUtil::ToSec(Helper::GetCookingTime(levels, cooker.CookerLevel));
}

}  // namespace

UserData_Board_Cooker::UserData_Board_Cooker(InfoManager& player)
    : StoredPart(player, PlayerPrefsKey::UserData_Cooker, Flush::Later, {ServerSaveType::Cooker}) {}

std::string UserData_Board_Cooker::GetDataString() const {
    return RecordToJson(cookerDataItem);
}

void UserData_Board_Cooker::CreateData() {
    cookerDataItem.Clear();
}

StoredPart::Installer UserData_Board_Cooker::ParseData(const std::string& data) {
    // The text is parsed right away and the table replaced only when the installer runs, so data
    // that fails to parse leaves the present cookers as they are.
    return [this, table = RecordFromJson<CookerTable>(data)] { ApplyData(table); };
}

void UserData_Board_Cooker::ApplyData(CookerTable data) {
    for (const auto& [uid, cooker] : data) {
        // Comes before the check for empty records, because SetClientInfo is what turns an unknown
        // item into one.
        for (auto& ingredient : cooker->IngredientData) ingredient = Player().Board->SetClientInfo(ingredient);
        // An unknown item could be neither cooked nor taken out, and would block the tool for good.
        std::erase_if(cooker->IngredientData, [](const auto& ingredient) { return ingredient->IsEmpty(); });
        // A finished dish is checked as well as a running one, since either would end in an item
        // that the tables do not know.
        const bool hasDish = cooker->IsCooking() || cooker->IsCookingDone;
        if (hasDish && !Metadata::IngameItem.IsValidIndex(cooker->ResultItemIndex)) cooker->Stop();
    }
    cookerDataItem = std::move(data);
}

void UserData_Board_Cooker::AddCookerData(int nCookerSlotIndex, int nIngredientSlotIndex) {
    const auto tool = Player().Board->GetSlotData_byKey(nCookerSlotIndex);
    const auto ingredient = Player().Board->GetSlotData_byKey(nIngredientSlotIndex);
    if (!tool || !ingredient) return;
    // The first ingredient creates the tool's entry; later ones find it again and refresh the
    // tool's level.
    Shared<CookerItem>& cooker = cookerDataItem.GetOrAdd(tool->UID);
    if (!cooker) cooker = MakeShared<CookerItem>();
    AssignTool(*cooker, *tool);
    // This is the board's own record, not a copy, and its slot is not cleared here.
    // DeleteSlotData_byKey gives the slot a new record, so clearing it afterwards leaves the
    // ingredient intact.
    cooker->IngredientData.push_back(ingredient);
    BoardView().RedrawItem(nCookerSlotIndex);
    SaveData();
}

void UserData_Board_Cooker::DeleteCookerIngredientData_byKey(const std::string& strCookerUID,
                                                             const std::string& strIngredientUID) {
    const auto cooker = GetCookerItemByUID(strCookerUID);
    if (!cooker) return;
    auto& ingredients = cooker->IngredientData;
    const auto found =
        std::ranges::find_if(ingredients, [&](const auto& item) { return item->UID == strIngredientUID; });
    if (found == ingredients.end()) return;
    // The entry stays even when its last ingredient is gone; StartCook_byKey then refuses to
    // start.
    ingredients.erase(found);
    SaveData();
}

void UserData_Board_Cooker::StartCook_byKey(const std::string& strCookerUID) {
    const auto cooker = GetCookerItemByUID(strCookerUID);
    if (!cooker || cooker->IngredientData.empty()) return;
    const int dish = Metadata::IngameCooker.GetCookResult_byIngredient(cooker->CookerIndex,
                                                                       GetCookerIngredientData_byKey(strCookerUID));
    // No recipe fits these ingredients. Nothing has been changed yet, so the tool keeps them as
    // they were.
    if (dish == -1) return;
    const int seconds = CookingSeconds(*cooker);
    cooker->CookerCompleteTimeTick = DateTime::Now().AddSeconds(seconds).Ticks();
    // Keeps the full length beside the end time, from which only the remaining time can be told. A
    // cook of 90 seconds ends 90 seconds from now and stores 90 here.
    cooker->CookerTimeAmount = seconds;
    cooker->ResultItemIndex = dish;
    cooker->IsCookingDone = false;
    Online().OnSendNotification(eNotificationType::eNotificationType_Cooker, seconds);
    SaveData();
    BoardView().CheckCooker2();
}

void UserData_Board_Cooker::StopCook_byKey(const std::string& strCookerUID) {
    if (!IsCookerAlreadyStart(strCookerUID)) return;
    GetCookerItemByUID(strCookerUID)->Stop();
    SaveData();
}

void UserData_Board_Cooker::SetEmptyData_byKey(const std::string& strCookerUID) {
    // Saves only when there was an entry to remove.
    if (cookerDataItem.Remove(strCookerUID)) SaveData();
}

void UserData_Board_Cooker::ChangeCookData(const std::string& strCookerUID, Shared<CookerItem> pData) {
    // Can replace an entry but never add one; an unknown UID is ignored.
    if (!pData || !cookerDataItem.Contains(strCookerUID)) return;
    cookerDataItem.Set(strCookerUID, pData);
    SaveData();
}

// Hands the contents of one tool to the tool now in the given slot, under that tool's UID. The
// slot must hold a record, because it is dereferenced unchecked.
void UserData_Board_Cooker::UpdateCookerData(const std::string& originCookerUID, int cookerSlotIndex) {
    const auto origin = GetCookerItemByUID(originCookerUID);
    if (!origin) return;
    // Works on a copy, so whoever still holds the old cooker does not see it change identity.
    const auto cooker = MakeShared<CookerItem>(*origin);
    AssignTool(*cooker, *Player().Board->GetSlotData_byKey(cookerSlotIndex));
    // Removing comes first: if the UID has stayed the same, the other order would delete the entry
    // just stored.
    cookerDataItem.Remove(originCookerUID);
    cookerDataItem.Set(cooker->UID, cooker);
}

Shared<CookerItem> UserData_Board_Cooker::GetCookerItemByUID(const std::string& cookerUID) const {
    return ValueOr(cookerDataItem, cookerUID, nullptr);
}

// An unknown tool gives an empty list, the same as a tool without ingredients.
std::vector<int> UserData_Board_Cooker::GetCookerIngredientData_byKey(const std::string& strCookerUID) const {
    std::vector<int> items;
    if (const auto cooker = GetCookerItemByUID(strCookerUID)) {
        for (const auto& ingredient : cooker->IngredientData) items.push_back(ingredient->ItemIndex);
    }
    return items;
}

bool UserData_Board_Cooker::IsCookerIngredientAlreadyExist(const std::string& strCookerUID, int nItemIndex) const {
    return ListContains(GetCookerIngredientData_byKey(strCookerUID), nItemIndex);
}

bool UserData_Board_Cooker::IsCookerAlreadyStart(const std::string& strCookerUID) const {
    const auto cooker = GetCookerItemByUID(strCookerUID);
    return cooker && cooker->IsCooking();
}

bool UserData_Board_Cooker::IsCookerReadyForDone(const std::string& strCookerUID) const {
    const auto cooker = GetCookerItemByUID(strCookerUID);
    return cooker && cooker->IsCookingDone && cooker->ResultItemIndex != 0;
}

bool UserData_Board_Cooker::IsCookerInUse(const std::string& slotUID) const {
    // A tool without an entry fails the first test, so the -1 for an unknown tool cannot pass as a
    // dish.
    return IsCookerAlreadyStart(slotUID) && GetCookResultItemIndex(slotUID) != -1;
}

int UserData_Board_Cooker::GetCookResultItemIndex(const std::string& cookerUID) const {
    const auto cooker = GetCookerItemByUID(cookerUID);
    return cooker ? cooker->ResultItemIndex : -1;
}

bool UserData_Board_Cooker::IsCooking(int resultItemIndex) const {
    // Compares the dish alone and not the state, so a finished dish still in its tool counts too.
    return CountCookers(cookerDataItem, [=](const auto& cooker) { return cooker.ResultItemIndex == resultItemIndex; }) >
           0;
}

bool UserData_Board_Cooker::IsCookDone(int nResultItem) const {
    const auto holdsDish = [=](const auto& cooker) {
        return cooker.ResultItemIndex == nResultItem && cooker.IsCookingDone;
    };
    return Player().HasDataStack() && CountCookers(cookerDataItem, holdsDish) > 0;
}

int UserData_Board_Cooker::GetCookingCount(int resultItemIndex) const {
    // Counts dishes under way and those waiting to be taken out: two cooking and one done give 3.
    return CountCookers(cookerDataItem, [=](const auto& cooker) {
        return cooker.ResultItemIndex == resultItemIndex && (cooker.IsCooking() || cooker.IsCookingDone);
    });
}

// One fitting ingredient in some tool is enough; the recipe need not be complete.
bool UserData_Board_Cooker::IsIngredientExistInCooker(int recipeItem) const {
    const auto isIngredient = [=](const auto& item) {
        return Metadata::IngameCooker.IsIngredient_byResultItemIndex(recipeItem, item->ItemIndex);
    };
    const auto holdsIngredient = [&](const auto& cooker) {
        return std::ranges::any_of(cooker.IngredientData, isIngredient);
    };
    return Player().HasDataStack() && CountCookers(cookerDataItem, holdsIngredient) > 0;
}

void UserData_Board_Cooker::Update() {
    if (!BoardView().IsBoardReady()) return;
    const DateTime now = DateTime::Now();
    for (const auto& cooker : cookerDataItem.Values()) {
        if (cooker->CookerCompleteTimeTick == -1) continue;
        // Cut off at 0, so a cook that ended 40 seconds ago, perhaps while the game was closed, is
        // finished on this pass. It also makes the exact comparison with 0 below reliable.
        const double secondsLeft = std::max(0.0, (DateTime(cooker->CookerCompleteTimeTick) - now).TotalSeconds());
        // Recomputed each frame, so the price of skipping follows the time that is left.
        cooker->CurrentTimeSkipJewel = Helper::GetTimeSkipCostJewel(static_cast<float>(secondsLeft));
        if (secondsLeft == 0) FinishCook(*cooker);
    }
}

void UserData_Board_Cooker::FinishCook(CookerItem& cooker) {
    // Makes Update pass over this cooker from now on, so a cook finishes once. If the game closes
    // before a save, the stored end time is already past and the cook finishes again after
    // loading.
    cooker.CookerCompleteTimeTick = -1;
    cooker.IsCookingDone = true;
    // The tool may not be found on the board; the dish is done all the same and only the slot's
    // display is left out.
    if (const auto tool = Player().Board->GetUserData_SlotDic_byCookerUID(cooker.UID)) {
        if (Panels().CurrentSelectedSlot() == tool->SlotIndex) Panels().SetDescription(tool->SlotIndex);
        BoardView().RedrawItem(tool->SlotIndex);
    }
    // Comes after IsCookingDone is set, because GetSlotColorType reads that flag through
    // IsCookerReadyForDone.
    BoardView().SetAllSlotColor();
    Panels().UpdateQuestList();
}

}  // namespace game
