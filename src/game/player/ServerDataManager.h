#pragma once

#include <string>
#include <vector>

#include "game/player/enums/ServerSaveType.h"
#include "game/player/save/SaveDataModel.h"
#include "game/player/save/UserAccountModel.h"

namespace game {

class InfoManager;

/// The player's state as the backend sees it: builds the bodies of the save requests and applies the answers.
class ServerDataManager {
public:
    explicit ServerDataManager(InfoManager& player) : m_player(player) {}

    /// The JSON body of "user/update_save_data": the parts' present texts and versions. Raises no version.
    std::string BuildUploadBody(const std::vector<ServerSaveType>& parts) const;
    /// The same with the texts that the device store holds, which right after a commit are those on the disk, even
    /// where a part has changed since without being saved. A part never stored gives its present text.
    std::string BuildStoredUploadBody(const std::vector<ServerSaveType>& parts) const;
    /// The JSON body of "user/sync_save_data": the versions that the device holds.
    std::string BuildSyncBody(const std::vector<ServerSaveType>& parts) const;

    /// Applies the "datas" of a synchronisation answer, all or none. On success uploads are allowed from then on
    /// (InfoManager::IsSaveSynced). Returns false, with nothing changed, when any entry cannot be read.
    [[nodiscard]] bool Server_SyncSaveData(const std::vector<SaveDataModel>& datas);
    /// For a synchronisation answer that Server_SyncSaveData could not read: the parts that can be read are restored
    /// as by Server_SyncSaveData. Of each other part the device's stays, its version rises to the account's, so that
    /// the next upload replaces that copy, and the copy is kept aside. Returns those parts. Uploads are allowed from
    /// then on.
    [[nodiscard]] std::vector<ServerSaveType> KeepDeviceSave(const std::vector<SaveDataModel>& datas);
    /// Applies the "account" of an account answer.
    void UpdateLocalAccountData(const UserAccountModel& account);

private:
    InfoManager& m_player;
};

}  // namespace game
