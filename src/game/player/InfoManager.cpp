/*
 * Builds the player's parts and moves them as a whole between memory, the device store and the
 * upload. Init creates the part objects, then MakeLocalData either loads a stored save or starts a
 * new player. Afterwards Update ticks the parts, and SaveAllData writes them to the device and,
 * once the sign-in has set m_isSaveSynced, hands them on for upload. Work per type runs over
 * ServerSaveTypeAllList through GetPart and StartPart, while Client and DataVersion lie outside
 * that list and are handled by name. The part pointers are empty until Init, so calls that reach a
 * part must come after it.
 */
#include "game/player/InfoManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "game/core/SoundManager.h"
#include "game/core/TimerManager.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/StartingBoard.h"
#include "platform/Services.h"
#include "platform/storage/DeviceStore.h"

namespace game {

namespace {

// The list follows the enum's name table, so a newly named type joins loading, saving aside and
// uploading by itself. It then also needs a case in GetPart, whose result the loops over this list
// dereference unchecked.
std::vector<ServerSaveType> AllSaveTypes() {
    std::vector<ServerSaveType> types;
    for (const auto& [type, name] : kEnumNames<ServerSaveType>) types.push_back(type);
    return types;
}

const platform::IdentityService& Identity() {
    return platform::Services::Current().Identity();
}

}  // namespace

InfoManager::InfoManager() : ServerSaveTypeAllList(AllSaveTypes()) {}

void InfoManager::Init() {
    UserData = MakeShared<game::UserData>(*this);
    Board = MakeShared<UserData_Board>(*this);
    Inventory = MakeShared<UserData_Inventory>(*this);
    Cooker = MakeShared<UserData_Board_Cooker>(*this);
    Quest = MakeShared<UserData_Quest>(*this);
    OutGameQuest = MakeShared<UserData_OutGameQuest>(*this);
    RewardList = MakeShared<UserData_RewardList>(*this);
    Shop = MakeShared<UserData_Shop>(*this);
    DataVersion = MakeShared<UserData_DataVersion>(*this);
    Client = MakeShared<UserData_Client>(*this);
    Account = MakeShared<UserData_Account>();
    DailyReward = MakeShared<UserData_DailyReward>(*this);
    DailyQuest = MakeShared<UserData_DailyQuest>(*this);
    TimerManager::Instance()->SetAdCounters(UserData.Get());
    // Comes after all the parts exist, because both loading and starting afresh dereference every
    // one of them.
    MakeLocalData();
    ServerDataManager = MakeShared<game::ServerDataManager>(*this);
    if (const auto sound = SoundManager::Instance()) sound->SetSoundVolume();
}

void InfoManager::SetDataStack() {
    m_hasDataStack = true;
}

void InfoManager::Update() {
    UserData->Update();
    DailyQuest->Update(Time::DeltaTime());
    Quest->Update();
    Shop->Update();
    Board->Update();
    Cooker->Update();
}

void InfoManager::MakeLocalData() {
    // Any stored part counts: losing the client settings alone must not cost the rest of the save.
    const bool hasPlayer = std::ranges::any_of(StoredParts(), [](const auto& part) { return part->IsStored(); });
    // The answer is taken before either branch runs, since Create_PlayerData stores the parts and
    // IsStored would then hold for a new player too. Each start writes the key again, which turns
    // "true" into "false" on the second run.
    platform::DeviceStore::Current().SetString(PlayerPrefsKey::FirstSession, hasPlayer ? "false" : "true");
    if (hasPlayer) {
        LoadAllLocalData();
    } else {
        Create_PlayerData();
    }
}

void InfoManager::Create_PlayerData() {
    // Client has no ServerSaveType, so the loop below does not reach it.
    Client->CreateData();
    for (const ServerSaveType type : ServerSaveTypeAllList) StartPart(type);
    DataVersionInit();
    SaveAllLocalData();
}

void InfoManager::LoadAllLocalData() {
    Client->LoadLocalData();
    // The versions must be in memory before the loop, which may remove some of them.
    DataVersion->LoadLocalData();
    for (const ServerSaveType type : ServerSaveTypeAllList) {
        if (GetPart(type)->LoadLocalData()) continue;
        // One bad part costs only itself: if Quest fails to load and Board does not, Quest starts
        // afresh, is stored and loses its version, while Board keeps its progress. Without a
        // version the account's copy of Quest can win at the next synchronisation.
        StartPart(type);
        GetPart(type)->SaveLocalData();
        DataVersion->RemoveDataVersion(type);
    }
}

void InfoManager::SaveAllLocalData() {
    for (const auto& part : StoredParts()) part->SaveLocalData();
    platform::DeviceStore::Current().EndBackOff();
}

// Refuses to run inside itself or before Init. The device save comes ahead of the upload tests, so
// it happens even when the upload is held back. Forcing skips only the waiting time, not the need
// for a synced save.
bool InfoManager::SaveAllData(bool isForce) {
    if (IsSaving || !UserData) return false;
    IsSaving = true;
    bool hasUploaded = false;
    RunLogged(
        [&] {
            const DateTime now = DateTime::Now();
            SaveAllLocalData();
            // With the limit at 60, an unforced call 45 seconds after the last upload saves on the
            // device only, while one at 60 seconds uploads. A clock set back by 300 seconds gives
            // -300, which also uploads.
            const double sinceUpload = (now - UserData->userDataItem->LastServerSavedTime).TotalSeconds();
            // A negative time means that the clock was set back, which must not hold uploads up.
            const bool isCoolingDown = sinceUpload >= 0 && sinceUpload < server_save_cool_sec;
            if (!m_isSaveSynced || (isCoolingDown && !isForce)) return;
            Upload(ServerSaveTypeAllList);
            UserData->userDataItem->LastServerSavedTime = now;
            // Set only after Upload has returned, so leaving early reports false.
            hasUploaded = true;
        },
        "SaveAllData");
    IsSaving = false;
    return hasUploaded;
}

std::string InfoManager::GetSaveData(ServerSaveType eType) const {
    const auto part = GetPart(eType);
    return part ? part->GetDataString() : std::string();
}

// Reads the members at the time of the call, so before Init even a valid type gives an empty
// pointer.
Shared<StoredPart> InfoManager::GetPart(ServerSaveType eType) const {
    switch (eType) {
        case ServerSaveType::User: return UserData;
        case ServerSaveType::Board: return Board;
        case ServerSaveType::Cooker: return Cooker;
        case ServerSaveType::Inventory: return Inventory;
        case ServerSaveType::RewardList: return RewardList;
        case ServerSaveType::Quest: return Quest;
        case ServerSaveType::OutGameQuest: return OutGameQuest;
        case ServerSaveType::Shop: return Shop;
        case ServerSaveType::DailyReward: return DailyReward;
        case ServerSaveType::DailyQuest: return DailyQuest;
    }
    return nullptr;
}

bool InfoManager::IsSaveOf(const std::string& userId) const {
    // The stored mark outranks the remembered user: with the mark "a" and "b" remembered, only "a"
    // may sign in.
    const auto owner = platform::DeviceStore::Current().Find(PlayerPrefsKey::SaveOwner);
    if (owner) return *owner == userId;
    return m_rememberedUser.empty() || m_rememberedUser == userId;
}

// The first claim wins. An existing mark is left alone, so a save changes hands only after
// SetSaveAside or ForgetLostSaveOwner has deleted the mark.
void InfoManager::ClaimSave(const std::string& userId) {
    platform::DeviceStore& store = platform::DeviceStore::Current();
    if (!userId.empty() && !store.HasKey(PlayerPrefsKey::SaveOwner)) store.SetString(PlayerPrefsKey::SaveOwner, userId);
}

// Records that know other users but not the owner are intact records of other users, whose save this is not.
bool InfoManager::ForgetLostSaveOwner() {
    platform::DeviceStore& store = platform::DeviceStore::Current();
    const auto owner = store.Find(PlayerPrefsKey::SaveOwner);
    if (!owner || Identity().FindUser(*owner) || Identity().RemembersAnyone()) return false;
    store.DeleteKey(PlayerPrefsKey::SaveOwner);
    return true;
}

// Copies first, then resets, because the final save writes over the keys that were copied. Client
// is neither copied nor reset, so its settings stay with the device.
void InfoManager::SetSaveAside() {
    platform::DeviceStore& store = platform::DeviceStore::Current();
    std::vector<std::string> keys = {PlayerPrefsKey::SaveOwner, DataVersion->Key()};
    for (const ServerSaveType type : ServerSaveTypeAllList) keys.push_back(GetPart(type)->Key());
    for (const std::string& key : keys) {
        // Copies what the store holds, not what is in memory, so changes not yet saved are not in
        // the copy. The mark, for example, goes from "SaveOwner" to "SaveOwner_OtherOwner",
        // replacing an earlier copy there.
        if (const auto text = store.Find(key)) store.SetString(key + PlayerPrefsKey::OtherOwnerSuffix, *text);
    }
    // An unmarked save is the remembered user's, which the way back to it depends on.
    if (!store.HasKey(PlayerPrefsKey::SaveOwner) && !m_rememberedUser.empty())
        store.SetString(std::string(PlayerPrefsKey::SaveOwner) + PlayerPrefsKey::OtherOwnerSuffix, m_rememberedUser);
    store.DeleteKey(PlayerPrefsKey::SaveOwner);
    // The fresh save is nobody's until the sign-in claims it.
    m_rememberedUser.clear();
    for (const ServerSaveType type : ServerSaveTypeAllList) StartPart(type);
    // Without versions, the account's copy of every part wins the synchronisation.
    DataVersion->CreateData();
    SaveAllLocalData();
}

void InfoManager::Upload(const std::vector<ServerSaveType>& parts) {
    // Before the save is synced the request is dropped, not queued. This uses Listeners and not
    // Views(), so uploads do not wait for SetDataStack.
    if (m_isSaveSynced) Listeners.Online->UpdateSaveData(parts);
}

void InfoManager::UpdateAllDataVersions() {
    if (m_isSaveSynced) DataVersion->UpdateDataVersion(ServerSaveTypeAllList);
}

void InfoManager::ShopDataInit() {
    // The stock is renewed before the view is told to draw it. Until SetDataStack, Views() gives
    // the silent listeners.
    Shop->ShopDataInit();
    Views().Shop->InitShop();
}

// Decides both what is saved and what counts as proof of an existing player. Client and
// DataVersion belong here although GetPart does not know them; Account is left out, so it does
// neither.
std::vector<Shared<StoredPart>> InfoManager::StoredParts() const {
    return {UserData,     Board,     Client, Cooker,     DailyQuest, DailyReward,
            OutGameQuest, Inventory, Quest,  RewardList, Shop,       DataVersion};
}

// Puts one part into its starting state; the callers here save it afterwards. Cooker, OutGameQuest
// and Shop take the default branch, as CreateData is all they need. That branch dereferences
// GetPart, so the type must name a part.
void InfoManager::StartPart(ServerSaveType eType) {
    switch (eType) {
        case ServerSaveType::User: return UserInit();
        case ServerSaveType::Board: return BoardInit();
        case ServerSaveType::Inventory: return InventoryInit();
        case ServerSaveType::RewardList: return RewardInit();
        case ServerSaveType::Quest: return QuestInit();
        case ServerSaveType::DailyReward: return DailyReward->Init();
        case ServerSaveType::DailyQuest: return DailyQuest->Init();
        default: return GetPart(eType)->CreateData();
    }
}

void InfoManager::UserInit() {
    UserData->CreateData();
}

void InfoManager::BoardInit() {
    Board->ApplyData(MakeStartingBoard());
}

void InfoManager::InventoryInit() {
    const auto record = MakeShared<InventoryDataItem>();
    // The slots open from the start come from the tables; the record's other fields keep their
    // defaults.
    record->OpenInventoryTableSlotIndex = Metadata::Inventory.GetInitInventorySlotIndexList();
    Inventory->ApplyData(record);
}

void InfoManager::QuestInit() {
    Quest->Init();
}

void InfoManager::RewardInit() {
    const auto& items = GameDefine::item_board_reward_stack_init_items;
    const auto record = MakeShared<RewardListDataItem>();
    // The items are copied into the player's own record, so later changes to the list leave the
    // design values as they were.
    record->RewardItems.assign(items.begin(), items.end());
    RewardList->ApplyData(record);
}

void InfoManager::DataVersionInit() {
    DataVersion->CreateData();
    // Gives every uploaded part a version. CreateData alone leaves them all without one, which is
    // the state SetSaveAside wants.
    for (const ServerSaveType type : ServerSaveTypeAllList) DataVersion->AddNewDataVersion(type);
}

}  // namespace game
