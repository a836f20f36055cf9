#include "game/online/ServerManager.h"

#include "game/boot/AppInstance.h"
#include "game/core/Debug.h"
#include "game/core/scene/CSceneManager.h"
#include "game/online/AdjustManager.h"
#include "game/online/FirebaseManager.h"
#include "game/online/LeaveAccount.h"
#include "game/online/WhileAlive.h"
#include "game/online/server/Endpoints.h"
#include "game/online/server/ServerConnectHelper.h"
#include "game/online/title/ConnectionErrorPopup.h"
#include "game/online/title/SaveConflictPopups.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "platform/storage/DeviceStore.h"

namespace game {
namespace {

bool IsUnknownUser(int httpCode, int errorCode) {
    return httpCode == 400 && errorCode == 11003;
}

void StopWaiting() {
    CommonUIHelper::Instance()->OnDestroyServerLoadingPopup();
}

/// A refused step of the sign-in may yet be sent again, so it only takes the waiting popup away.
void OnStepFailure(int /*httpCode*/, int /*errorCode*/) {
    StopWaiting();
}

void OnStepAborted(int /*httpCode*/, int errorCode) {
    StopWaiting();
    // A disk that refuses writes is no fault of the connection, and checking the connection would not mend it.
    if (Pellwick::Server::ServerConnectHelper::IsWriteFault(errorCode)) return OpenWriteRefusedPopup();
    OpenConnectionErrorPopup();
}

void SendSignInStep(ServerComponent request, FailureAction onAborted = OnStepAborted) {
    CommonUIHelper::Instance()->OnCreateServerLoadingPopup();
    request._abortAction = std::move(onAborted);
    request.OnEvent();
}

void Send(ServerComponent request, const Action& onAborted) {
    if (onAborted) request._abortAction = [onAborted](int, int) { onAborted(); };
    request.OnEvent();
}

void StoreAccount(const GetAccountResponse& res) {
    InfoManager::Instance()->ServerDataManager->UpdateLocalAccountData(res.account);
}

}  // namespace

void ServerManager::Init(const std::string& strAuthorization, const std::string& strClient_Version) {
    Pellwick::Server::ServerConnectHelper::CreateInstance()->Init(strAuthorization, strClient_Version);
}

void ServerManager::Login() {
    FirebaseManager::LogLoginStep("Login Flow Start");
    SendSignInStep(game::Server_SignIn(WhileAlive(this, &ServerManager::OnLoginSuccess),
                                       WhileAlive(this, &ServerManager::OnLoginFailure)),
                   [](int httpCode, int errorCode) {
                       if (!IsUnknownUser(httpCode, errorCode)) OnStepAborted(httpCode, errorCode);
                   });
}

void ServerManager::OnLoginSuccess(const BaseResponse&) {
    StopWaiting();
    AdjustManager::LogEvent("aj_login");
    GetAccountData();
}

void ServerManager::OnLoginFailure(int httpCode, int errorCode) {
    StopWaiting();
    if (IsUnknownUser(httpCode, errorCode)) Register();
}

void ServerManager::Register() {
    AdjustManager::LogEvent("aj_sign_up");
    SendSignInStep(game::Server_Register(WhileAlive(this, &ServerManager::OnRegisterSuccess), OnStepFailure));
}

void ServerManager::OnRegisterSuccess(const BaseResponse&) {
    StopWaiting();
    FirebaseManager::LogLaunchStep("User Registered");
    GetAccountData();
}

void ServerManager::GetAccountData() {
    SendSignInStep(game::Server_GetAccount(WhileAlive(this, &ServerManager::OnGetAccountDataSuccess), OnStepFailure));
}

void ServerManager::OnGetAccountDataSuccess(const GetAccountResponse& res) {
    StopWaiting();
    StoreAccount(res);
    InfoManager::Instance()->Inventory->CheckInventorySlot_byLevel();
    SyncSaveData();
}

// Another user's save must neither reach this account nor take anything from it, so it goes aside before the
// versions of the device's save are sent.
void ServerManager::SyncSaveData() {
    const auto player = InfoManager::Instance();
    if (!player->IsSaveOf(player->FirebaseUID)) {
        IF_LOGS(Debug::LogWarning("The save on this device is another user's, and is set aside."));
        player->SetSaveAside();
        return OpenSaveSetAsidePopup([this] { SyncSaveData(); });
    }
    SendSignInStep(game::Server_SyncSaveData(WhileAlive(this, &ServerManager::OnSyncSaveDataSuccess), OnStepFailure,
                                             player->ServerSaveTypeAllList));
}

void ServerManager::OnSyncSaveDataSuccess(const SyncSaveDataResponse& res) {
    StopWaiting();
    const auto player = InfoManager::Instance();
    player->Board->StartBoardSaveRoutine();
    // The same answer comes at every start, so only the player can settle it, by giving up the account's copy.
    if (!player->ServerDataManager->Server_SyncSaveData(res.datas)) {
        return OpenUnreadableAccountCopyPopup([this, datas = res.datas] { KeepDeviceSave(datas); });
    }
    OnSaveSynced();
}

void ServerManager::KeepDeviceSave(const std::vector<SaveDataModel>& datas) {
    const auto player = InfoManager::Instance();
    // Only the unreadable copies are replaced now; the other parts go up with the next save, as after any sync.
    const std::vector<ServerSaveType> replaced = player->ServerDataManager->KeepDeviceSave(datas);
    if (!replaced.empty()) player->Upload(replaced);
    OnSaveSynced();
}

void ServerManager::OnSaveSynced() {
    const auto player = InfoManager::Instance();
    player->ClaimSave(player->FirebaseUID);
    m_IsInitDone = true;
    FirebaseManager::LogLaunchStep("User Data Loaded");
    AdjustManager::LogEvent("aj_data_load");
    LoadScene();
}

void ServerManager::LoadScene() {
    CSceneManager& scenes = *AppInstance::Instance()->m_pSceneManager;
    scenes.ChangeScene(SceneType::Scene_InGame);
    const auto user = InfoManager::Instance()->UserData;
    if (user && !user->CutScenePlayed()) scenes.LoadAdditiveScene(SceneType::Scene_CutScene);
}

void ServerManager::GetAccountInfo() {
    Server_GetAccount(StoreAccount, {});
}

void ServerManager::Disable() {
    Server_DisableAccount([](const BaseResponse&) { ForgetAccountAndQuit(); }, {});
}

void ServerManager::ChangeName(const std::string& strName) {
    Server_ChangeName({}, {}, strName).OnEvent();
}

void ServerManager::ChangePicture(int nPicture, int nPictureFrame) {
    Server_ChangePicture({}, {}, nPicture, nPictureFrame).OnEvent();
}

void ServerManager::UpdateSaveData(const SaveTypes& eTypeList) {
    const auto player = InfoManager::Instance();
    if (!player->IsSaveSynced()) return;
    for (const ServerSaveType type : eTypeList) player->DataVersion->UpdateDataVersion(type);
    m_routineUpload.Ask(eTypeList);
}

// An upload leaves only once the device holds all that it says: the backend must never have what a failed commit and a
// kill take from the device, such as a purchase's goods without the mark that they were paid. This body is taken now,
// a routine upload's at the end of a quiet frame, and each leaves once the store has landed all written before it. A
// routine one that still waits goes first, built now too, so that it never lands after this one with older parts;
// one built later waits for its own texts.
void ServerManager::Server_UpdateSaveData(SuccessAction<> pSuccessAction, FailureAction pFailureAction,
                                          const SaveTypes& SaveDataKey, Action abortAction) {
    if (!InfoManager::Instance()->IsSaveSynced()) {
        if (abortAction) abortAction();
        return;
    }
    m_routineUpload.BuildAsked();
    platform::DeviceStore::Current().AfterCommit(
        [self = Ref<ServerManager>(this), routineUploads = m_routineUpload.Builds(),
         request = game::Server_UpdateSaveData(pSuccessAction, pFailureAction, SaveDataKey), abortAction] {
            // The last commit comes after the engine has gone, and with it the queue.
            if (!self) return;
            if (self->m_routineUpload.Builds() == routineUploads) self->m_routineUpload.SendBuilt();
            Send(request, abortAction);
        });
}

void ServerManager::Server_GetAccount_Link(SuccessAction<GetAccountResponse> pSuccessAction,
                                           FailureAction pFailureAction, const std::string& strToken) {
    game::Server_GetAccount request(pSuccessAction, pFailureAction);
    request.SetTokenChange(strToken);
    request.OnEvent();
}

void ServerManager::GetMetadata(const std::string& key, int version, SuccessAction<GetMetadataResponse> successAction,
                                FailureAction failAction) {
    Server_GetMetadata(successAction, failAction, key, version).OnEvent();
}

void ServerManager::Server_DrawRealReward(SuccessAction<DrawRealRewardResponse> successAction, FailureAction failAction,
                                          Action abortAction) {
    Send(game::Server_DrawRealReward(successAction, failAction), abortAction);
}

void ServerManager::Server_CreateRealRewardData(SuccessAction<> successAction, FailureAction failAction,
                                                const std::string& draw_id, const std::string& sendHp,
                                                Action abortAction) {
    Send(game::Server_CreateRealRewardData(successAction, failAction, draw_id, sendHp), abortAction);
}

void ServerManager::GetLiveVersion(SuccessAction<GetLiveVersionResponse> pSuccessAction, FailureAction pFailureAction) {
    Server_GetLiveVersion(pSuccessAction, pFailureAction);
}

void ServerManager::GetServerTime(SuccessAction<GetServerTimeResponse> pSuccessAction, FailureAction pFailureAction) {
    Server_GetServerTime(pSuccessAction, pFailureAction);
}

void ServerManager::Server_GetLiveVersion(SuccessAction<GetLiveVersionResponse> pSuccessAction,
                                          FailureAction pFailureAction) {
    game::Server_GetLiveVersion(pSuccessAction, pFailureAction).OnEvent();
}

void ServerManager::Server_GetServerTime(SuccessAction<GetServerTimeResponse> pSuccessAction,
                                         FailureAction pFailureAction) {
    game::Server_GetServerTime(pSuccessAction, pFailureAction).OnEvent();
}

void ServerManager::Server_SignIn(SuccessAction<> pSuccessAction, FailureAction pFailureAction) {
    game::Server_SignIn(pSuccessAction, pFailureAction).OnEvent();
}

void ServerManager::Server_Register(SuccessAction<> pSuccessAction, FailureAction pFailureAction) {
    game::Server_Register(pSuccessAction, pFailureAction).OnEvent();
}

void ServerManager::Server_DisableAccount(SuccessAction<> pSuccessAction, FailureAction pFailureAction) {
    game::Server_Disable(pSuccessAction, pFailureAction).OnEvent();
}

void ServerManager::Server_GetAccount(SuccessAction<GetAccountResponse> pSuccessAction, FailureAction pFailureAction) {
    game::Server_GetAccount(pSuccessAction, pFailureAction).OnEvent();
}

void ServerManager::Server_SyncSaveData(SuccessAction<SyncSaveDataResponse> pSuccessAction,
                                        FailureAction pFailureAction, const SaveTypes& SaveDataKey) {
    game::Server_SyncSaveData(pSuccessAction, pFailureAction, SaveDataKey).OnEvent();
}

void ServerManager::Server_CheckSaveDataVersion(SuccessAction<> pSuccessAction, FailureAction pFailureAction,
                                                const SaveTypes& SaveDataKey) {
    game::Server_CheckSaveDataVersion(pSuccessAction, pFailureAction, SaveDataKey).OnEvent();
}

void ServerManager::Server_RefreshEnergy(SuccessAction<RefreshEnergyResponse> pSuccessAction,
                                         FailureAction pFailureAction) {
    game::Server_RefreshEnergy(pSuccessAction, pFailureAction).OnEvent();
}

void ServerManager::Server_GetPurchasedItems(SuccessAction<GetPurchasedItemResponse> pSuccessAction,
                                             FailureAction pFailureAction) {
    game::Server_GetPurchasedItems(pSuccessAction, pFailureAction).OnEvent();
}

void ServerManager::Server_TakePurchasedItem(SuccessAction<> pSuccessAction, FailureAction pFailureAction,
                                             int nPurchasedItemID) {
    game::Server_TakePurchasedItem(pSuccessAction, pFailureAction, nPurchasedItemID).OnEvent();
}

}  // namespace game
