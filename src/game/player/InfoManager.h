#pragma once

#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/core/Singleton.h"
#include "game/player/PlayerProgress.h"
#include "game/player/ServerDataManager.h"
#include "game/player/listeners/PlayerListeners.h"
#include "game/player/parts/UserData.h"
#include "game/player/parts/UserData_Account.h"
#include "game/player/parts/UserData_Board.h"
#include "game/player/parts/UserData_Board_Cooker.h"
#include "game/player/parts/UserData_Client.h"
#include "game/player/parts/UserData_DailyQuest.h"
#include "game/player/parts/UserData_DailyReward.h"
#include "game/player/parts/UserData_DataVersion.h"
#include "game/player/parts/UserData_Inventory.h"
#include "game/player/parts/UserData_OutGameQuest.h"
#include "game/player/parts/UserData_Quest.h"
#include "game/player/parts/UserData_RewardList.h"
#include "game/player/parts/UserData_Shop.h"

namespace game {

/// Owns the player's whole state. It creates or loads the parts at start-up, saves and uploads them together, and
/// gives them their per-frame tick. Reach a part as `InfoManager::Instance()->Board->...`.
class InfoManager : public Singleton<InfoManager> {
public:
    InfoManager();

    /// Loads the save, or starts a new player. The tables, the timers and the event bus must exist; no view has to.
    void Init();
    /// The in-game scene has woken: from now on the views hear of changes.
    void SetDataStack();
    bool HasDataStack() const { return m_hasDataStack; }
    /// Once per frame.
    void Update();

    /// Starts a new player when the device has none, and loads the stored one otherwise.
    void MakeLocalData();
    /// Every part in its starting state, saved on the device at once.
    void Create_PlayerData();
    /// A part that is missing or unreadable gets its starting state and loses its version.
    void LoadAllLocalData();
    void SaveAllLocalData();
    /// Saves on the device, and uploads all parts when forced or when the last full upload is long enough ago.
    /// Returns whether it uploaded.
    bool SaveAllData(bool isForce);
    /// The part's text; empty for a value that names no part.
    std::string GetSaveData(ServerSaveType eType) const;
    /// Empty for a value that names no part.
    Shared<StoredPart> GetPart(ServerSaveType eType) const;

    /// Whether the sign-in has reconciled this save with the account's. Until then the device's state may be fresh
    /// or stale, so no version may be raised and nothing uploaded.
    bool IsSaveSynced() const { return m_isSaveSynced; }
    void SetSaveSynced() { m_isSaveSynced = true; }
    /// For a state that can no longer be trusted: nothing more is uploaded.
    void RevokeSaveSync() { m_isSaveSynced = false; }
    /// Whether this user may sign in on the save. A marked save is its owner's. One without the mark, written before
    /// saves were marked, is the user's whom this device remembered as signed in at start-up, or anybody's when it
    /// remembered nobody, since a log-out wipes the device.
    bool IsSaveOf(const std::string& userId) const;
    /// The user whom this device remembered as signed in at start-up; empty for nobody.
    void SetRememberedUser(const std::string& userId) { m_rememberedUser = userId; }
    /// Marks an unclaimed save as this user's, in the same commit as the parts.
    void ClaimSave(const std::string& userId);
    /// For a save whose owner nobody can sign in as, because the records of the sign-ins were made afresh (the file
    /// was missing, empty or damaged, at this start or an earlier one) and nobody has signed in since: the save loses
    /// its mark and goes, as one written before saves were marked, to the first user who signs in. Returns whether it
    /// had such a mark. Each start decides it from both files as they are, so a kill or a refused start before the
    /// mark's removal lands changes nothing. Needs only the device's stores, so the title calls it before the player
    /// is loaded.
    static bool ForgetLostSaveOwner();
    /// Keeps the save of another user aside and starts a new player, to whom the sign-in brings the account's copy.
    void SetSaveAside();
    /// Hands the parts to the backend layer, once the save is synced.
    void Upload(const std::vector<ServerSaveType>& parts);
    /// Raises every part's version by one, once the save is synced.
    void UpdateAllDataVersions();

    /// Stocks every section of the shop afresh, as the shop opens for the player, and redraws it.
    void ShopDataInit();

    const std::string& GetFirebaseUID() const { return FirebaseUID; }
    void SetFirebaseUID(const std::string& uid) { FirebaseUID = uid; }
    const std::string& GetWebClientID() const { return WebClientID; }
    void SetWebClientID(const std::string& id) { WebClientID = id; }

    /// The listeners for the views: Listeners after SetDataStack, silent ones before.
    const PlayerListeners& Views() const { return m_hasDataStack ? Listeners : m_silentListeners; }

    /// Assigned by start-up, at any time after this object is created.
    PlayerListeners Listeners;

    std::string FirebaseUID;
    std::string WebClientID;
    Shared<game::UserData> UserData;
    Shared<UserData_Board> Board;
    Shared<UserData_Inventory> Inventory;
    Shared<UserData_Board_Cooker> Cooker;
    Shared<UserData_Quest> Quest;
    Shared<UserData_OutGameQuest> OutGameQuest;
    Shared<UserData_RewardList> RewardList;
    Shared<UserData_DailyReward> DailyReward;
    Shared<UserData_DailyQuest> DailyQuest;
    Shared<UserData_Account> Account;
    Shared<UserData_Shop> Shop;
    Shared<UserData_Client> Client;
    Shared<UserData_DataVersion> DataVersion;
    Shared<game::ServerDataManager> ServerDataManager;
    /// The parts of a full upload.
    const std::vector<ServerSaveType> ServerSaveTypeAllList;
    bool IsSaving = false;
    /// The least time between two unforced full uploads.
    float server_save_cool_sec = 60;

private:
    std::vector<Shared<StoredPart>> StoredParts() const;
    void StartPart(ServerSaveType eType);
    void UserInit();
    void BoardInit();
    void InventoryInit();
    void QuestInit();
    void RewardInit();
    void DataVersionInit();

    PlayerProgress m_progress{*this};
    PlayerListeners m_silentListeners;
    bool m_hasDataStack = false;
    bool m_isSaveSynced = false;
    std::string m_rememberedUser;
};

}  // namespace game
