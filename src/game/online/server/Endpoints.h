/*
 * Ties each endpoint's path to the model its answer is parsed into: the argument of SuccessAction
 * selects that model in the base constructor. The body is an empty form by default, a form with
 * fields, or a JSON text, for which the form is passed as nullopt. A request is constructed,
 * adjusted if need be, and then queued with OnEvent. As that queues a copy, later changes to the
 * object have no effect on what is sent.
 */
#pragma once

#include <string>
#include <vector>

#include "game/online/server/ServerComponent.h"
#include "game/player/InfoManager.h"

// The backend's endpoints, one request class each. A body is built by the constructor, so a request that has to wait
// in the queue still carries the state of the moment it was made.
namespace game {

// The queue takes a plain ServerComponent by value, which cuts off whatever a derived class adds.
// These classes therefore have no data members of their own and put everything into the base's.
struct Server_GetLiveVersion : ServerComponent {
    Server_GetLiveVersion(SuccessAction<GetLiveVersionResponse> onSuccess, FailureAction onFailure)
        : ServerComponent("auth/get_live_version", onSuccess, onFailure) {}
};

// Without fields the base's empty form is the body. It still counts as a form, and so the request
// is sent; one with neither a form nor a JSON text is aborted by the helper.
struct Server_GetServerTime : ServerComponent {
    Server_GetServerTime(SuccessAction<GetServerTimeResponse> onSuccess, FailureAction onFailure)
        : ServerComponent("auth/get_server_time", onSuccess, onFailure) {}
};

// SuccessAction<> stands for BaseResponse, so only status, code and message are read from the
// answer.
struct Server_SignIn : ServerComponent {
    Server_SignIn(SuccessAction<> onSuccess, FailureAction onFailure)
        : ServerComponent("auth/signin", onSuccess, onFailure) {}
};

struct Server_Register : ServerComponent {
    Server_Register(SuccessAction<> onSuccess, FailureAction onFailure)
        : ServerComponent("auth/register", onSuccess, onFailure) {}
};

struct Server_Disable : ServerComponent {
    Server_Disable(SuccessAction<> onSuccess, FailureAction onFailure)
        : ServerComponent("auth/disable", onSuccess, onFailure) {}
};

struct Server_GetAccount : ServerComponent {
    Server_GetAccount(SuccessAction<GetAccountResponse> onSuccess, FailureAction onFailure)
        : ServerComponent("user/get_account", onSuccess, onFailure) {}

    // Has to be called before OnEvent. The token replaces the helper's own for this request alone,
    // and a token refresh does not change it: a re-send carries the same one again.
    void SetTokenChange(const std::string& strToken) { m_strToken = strToken; }
};

struct Server_ChangeName : ServerComponent {
    Server_ChangeName(SuccessAction<> onSuccess, FailureAction onFailure, const std::string& name)
        : ServerComponent("user/change_name", onSuccess, onFailure, platform::Fields{{"name", name}}) {}
};

struct Server_ChangePicture : ServerComponent {
    Server_ChangePicture(SuccessAction<> onSuccess, FailureAction onFailure, int nPicture, int nPicture_Frame)
        : ServerComponent("user/change_picture", onSuccess, onFailure,
                          platform::Fields{{"picture", std::to_string(nPicture)},
                                           {"picture_frame", std::to_string(nPicture_Frame)}}) {}
};

struct Server_RefreshEnergy : ServerComponent {
    Server_RefreshEnergy(SuccessAction<RefreshEnergyResponse> onSuccess, FailureAction onFailure)
        : ServerComponent("user/refresh_energy", onSuccess, onFailure) {}
};

// The form must be nullopt here, not empty: the helper prefers a form whenever one is set, and
// would send that in place of the JSON text.
struct Server_SyncSaveData : ServerComponent {
    Server_SyncSaveData(SuccessAction<SyncSaveDataResponse> onSuccess, FailureAction onFailure,
                        const std::vector<ServerSaveType>& SaveDataKey)
        : ServerComponent("user/sync_save_data", onSuccess, onFailure, std::nullopt) {
        // InfoManager and its ServerDataManager must exist by now, since the constructor already
        // reads the save's state through them.
        m_strJson = InfoManager::Instance()->ServerDataManager->BuildSyncBody(SaveDataKey);
    }
};

/// Where an upload's body takes the parts' texts from.
enum class SaveTexts {
    /// The player's state as it is now.
    Present,
    /// The device store, for a body built right after a commit: it then holds just what the disk does.
    Stored,
};

struct Server_UpdateSaveData : ServerComponent {
    Server_UpdateSaveData(SuccessAction<> onSuccess, FailureAction onFailure,
                          const std::vector<ServerSaveType>& SaveDataKey, SaveTexts texts = SaveTexts::Present)
        : ServerComponent("user/update_save_data", onSuccess, onFailure, std::nullopt) {
        const auto& server = *InfoManager::Instance()->ServerDataManager;
        // Both builders run at once, so the choice of source is settled here and not when the
        // request reaches the head of the queue.
        m_strJson = texts == SaveTexts::Stored ? server.BuildStoredUploadBody(SaveDataKey)
                                               : server.BuildUploadBody(SaveDataKey);
    }
};

// Unlike the sync request, this one wraps the same JSON text in a form field, so it goes out
// form-encoded and not as application/json.
struct Server_CheckSaveDataVersion : ServerComponent {
    Server_CheckSaveDataVersion(SuccessAction<> onSuccess, FailureAction onFailure,
                                const std::vector<ServerSaveType>& SaveDataKey)
        : ServerComponent(
              "user/check_save_data_version", onSuccess, onFailure,
              platform::Fields{{"datas", InfoManager::Instance()->ServerDataManager->BuildSyncBody(SaveDataKey)}}) {}
};

struct Server_GetMetadata : ServerComponent {
    Server_GetMetadata(SuccessAction<GetMetadataResponse> onSuccess, FailureAction onFailure, const std::string& key,
                       int version)
        : ServerComponent("user/get_metadata", onSuccess, onFailure,
                          platform::Fields{{"key", key}, {"version", std::to_string(version)}}) {}
};

struct Server_GetPurchasedItems : ServerComponent {
    Server_GetPurchasedItems(SuccessAction<GetPurchasedItemResponse> onSuccess, FailureAction onFailure)
        : ServerComponent("purchase/get_purchased_items", onSuccess, onFailure) {}
};

// The field is named after an entry's purchased_item_id in GetPurchasedItemResponse, which is a
// different member from its item_id.
struct Server_TakePurchasedItem : ServerComponent {
    Server_TakePurchasedItem(SuccessAction<> onSuccess, FailureAction onFailure, int nPurchasedItemID)
        : ServerComponent("purchase/take_purchased_item", onSuccess, onFailure,
                          platform::Fields{{"purchased_item_id", std::to_string(nPurchasedItemID)}}) {}
};

struct Server_DrawRealReward : ServerComponent {
    Server_DrawRealReward(SuccessAction<DrawRealRewardResponse> onSuccess, FailureAction onFailure)
        : ServerComponent("real_reward/draw_real_reward", onSuccess, onFailure) {}
};

struct Server_CreateRealRewardData : ServerComponent {
    Server_CreateRealRewardData(SuccessAction<> onSuccess, FailureAction onFailure, const std::string& drawId,
                                const std::string& sendHp)
        : ServerComponent("real_reward/create_real_reward_data", onSuccess, onFailure,
                          platform::Fields{{"draw_id", drawId}, {"send_hp", sendHp}}) {}
};

}  // namespace game
