#pragma once

#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/online/RoutineUpload.h"
#include "game/online/server/Responses.h"
#include "game/online/server/ServerComponent.h"
#include "game/player/enums/ServerSaveType.h"

namespace game {

/// The game's way to the backend: one operation for each endpoint, the sign-in chain that ends in the game scene,
/// and the save upload.
///
/// Any callback may be empty. A failure callback hears of each refusal, even of one that a retry then mends. An
/// `abortAction` runs once when the request is over without success, with or without an answer.
class ServerManager : public Singleton<ServerManager> {
public:
    using SaveTypes = std::vector<ServerSaveType>;

    void Init(const std::string& strAuthorization, const std::string& strClient_Version);
    bool IsInitDone() const { return m_IsInitDone; }

    // The sign-in chain, in order. A step that comes to nothing opens the connection-error popup.
    void Login();
    void Register();
    void GetAccountData();
    void SyncSaveData();
    void LoadScene();

    /// Reads the account again; a failure is ignored.
    void GetAccountInfo();
    /// Deletes the account, then wipes the device and quits.
    void Disable();
    void ChangeName(const std::string& strName);
    void ChangePicture(int nPicture, int nPictureFrame);

    /// Raises the parts' versions now, and asks the routine upload for them. Does nothing before the sign-in has
    /// synchronised the save.
    void UpdateSaveData(const SaveTypes& eTypeList);
    /// From the sign-out's upload on, which carries the whole save before the device is wiped.
    void BeginSignOut() { m_isSigningOut = true; }
    bool IsSigningOut() const { return m_isSigningOut; }
    /// Whether parts asked for a routine upload have yet to be answered for or given up.
    bool OwesAnUpload() const { return m_routineUpload.GetStage() != RoutineUpload::Stage::Idle; }
    /// Uploads without raising versions, built now and sent once the device holds it. Before the save is synchronised
    /// it only aborts.
    void Server_UpdateSaveData(SuccessAction<> pSuccessAction, FailureAction pFailureAction,
                               const SaveTypes& SaveDataKey, Action abortAction = {});

    void GetLiveVersion(SuccessAction<GetLiveVersionResponse> pSuccessAction, FailureAction pFailureAction);
    void GetServerTime(SuccessAction<GetServerTimeResponse> pSuccessAction, FailureAction pFailureAction);
    void GetMetadata(const std::string& key, int version, SuccessAction<GetMetadataResponse> successAction,
                     FailureAction failAction);
    void Server_GetLiveVersion(SuccessAction<GetLiveVersionResponse> pSuccessAction, FailureAction pFailureAction);
    void Server_GetServerTime(SuccessAction<GetServerTimeResponse> pSuccessAction, FailureAction pFailureAction);
    void Server_SignIn(SuccessAction<> pSuccessAction, FailureAction pFailureAction);
    void Server_Register(SuccessAction<> pSuccessAction, FailureAction pFailureAction);
    void Server_DisableAccount(SuccessAction<> pSuccessAction, FailureAction pFailureAction);
    void Server_GetAccount(SuccessAction<GetAccountResponse> pSuccessAction, FailureAction pFailureAction);
    /// Asks with `strToken` in place of the signed-in user's token.
    void Server_GetAccount_Link(SuccessAction<GetAccountResponse> pSuccessAction, FailureAction pFailureAction,
                                const std::string& strToken);
    void Server_SyncSaveData(SuccessAction<SyncSaveDataResponse> pSuccessAction, FailureAction pFailureAction,
                             const SaveTypes& SaveDataKey);
    void Server_CheckSaveDataVersion(SuccessAction<> pSuccessAction, FailureAction pFailureAction,
                                     const SaveTypes& SaveDataKey);
    void Server_RefreshEnergy(SuccessAction<RefreshEnergyResponse> pSuccessAction, FailureAction pFailureAction);
    void Server_GetPurchasedItems(SuccessAction<GetPurchasedItemResponse> pSuccessAction, FailureAction pFailureAction);
    void Server_TakePurchasedItem(SuccessAction<> pSuccessAction, FailureAction pFailureAction, int nPurchasedItemID);
    void Server_DrawRealReward(SuccessAction<DrawRealRewardResponse> successAction, FailureAction failAction,
                               Action abortAction = {});
    void Server_CreateRealRewardData(SuccessAction<> successAction, FailureAction failAction,
                                     const std::string& draw_id, const std::string& sendHp, Action abortAction = {});

    /// True from the first successful synchronisation of the save on.
    bool m_IsInitDone = false;

private:
    void OnLoginSuccess(const BaseResponse& res);
    void OnLoginFailure(int httpCode, int errorCode);
    void OnRegisterSuccess(const BaseResponse& res);
    void OnGetAccountDataSuccess(const GetAccountResponse& res);
    void OnSyncSaveDataSuccess(const SyncSaveDataResponse& res);
    /// The player's answer to an account's copy that cannot be read.
    void KeepDeviceSave(const std::vector<SaveDataModel>& datas);
    void OnSaveSynced();

    RoutineUpload m_routineUpload;
    bool m_isSigningOut = false;
};

}  // namespace game
