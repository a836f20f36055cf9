#include "game/online/server/ServerConnectHelper.h"

#include <cmath>

#include "game/core/Application.h"
#include "game/core/Debug.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/online/FirebaseManager.h"
#include "game/online/LeaveAccount.h"
#include "game/online/WhileAlive.h"
#include "game/online/title/StorageAlerts.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "platform/Services.h"

namespace game::Pellwick::Server {
namespace {

using ErrorAction = ServerErrorOKActionType;

/// The backend wants the device's save again, under higher versions.
constexpr int kCodeSaveOutOfStep = 10004;
/// The backend's disk is full, which for the local backend is the player's own.
constexpr int kCodeNoRoom = 10005;
/// The backend's disk refused a write for another reason, which waiting for room would not mend.
constexpr int kCodeWriteFault = 10006;
constexpr double kSecondsBetweenRoomChecks = 5;
/// Before the first re-send after a connection error; each further one waits twice as long as the last.
constexpr double kFirstRetryPause = 0.5;

void LogServerEvent(const std::string& name, FirebaseManager::Parameters leading,
                    FirebaseManager::Parameters trailing = {}) {
    const auto player = InfoManager::Instance();
    leading.push_back({"FB_AUTH_ID", player ? player->FirebaseUID : ""});
    leading.push_back({"APP_VERSION", Application::Version()});
    leading.insert(leading.end(), trailing.begin(), trailing.end());
    FirebaseManager::LogEvent(name, std::move(leading));
}

/// Makes sure that the device's save wins the next synchronisation.
void KeepSaveOnDevice() {
    const auto player = InfoManager::Instance();
    if (!player) return;
    player->SaveAllLocalData();
    player->UpdateAllDataVersions();
}

constexpr char kRefusalEntry[] = "not success, httpCode: {}, code: {}, msg: {:.200}";

/// A new player and an expired token are everyday business, and no errors.
bool IsRoutine(Ptr<const ServerErrorCodeInfo::Info> row) {
    return row && row->popup_type == ServerErrorPopupType::None &&
           (row->default_action == ErrorAction::Register || row->default_action == ErrorAction::RefreshToken);
}

}  // namespace

ServerConnectHelper::ServerConnectHelper() : server_api_call_limit(GameDefine::server_api_recall_limit) {}

bool ServerConnectHelper::IsWriteFault(int errorCode) {
    return errorCode == kCodeWriteFault;
}

void ServerConnectHelper::Init(const std::string& strAuthorization, const std::string& strClient_Version) {
    m_strAuthorization = strAuthorization;
    m_strClient_Version = strClient_Version;
    server_timeout_sec = GameDefine::connection_error_retry_interval;
    connection_error_retry_count_max = GameDefine::connection_error_retry_count_max;
}

void ServerConnectHelper::RequestRoutine(ServerComponent request) {
    // Only the latest of the requests that wait at the end needs to go; the head may be on its way already.
    if (request.m_bReplaceable && PacketQueue.size() > 1 && PacketQueue.back()->request.m_bReplaceable) {
        PacketQueue.back() = MakeShared<Packet>(Packet{std::move(request)});
        return;
    }
    PacketQueue.push_back(MakeShared<Packet>(Packet{std::move(request)}));
    if (PacketQueue.size() == 1) Request();
}

void ServerConnectHelper::Request() {
    if (PacketQueue.empty()) return;
    const ServerComponent& request = PacketQueue.front()->request;
    LogServerEvent("SERVER_API_REQUEST", {{"URI", request.m_strWebURL}});
    if (!request.m_pFormData && request.m_strJson.empty()) return AbortHead();
    platform::Services::Current().Http().Send(ToHttp(request), WhileAlive(this, &ServerConnectHelper::OnExchangeDone));
}

platform::HttpRequest ServerConnectHelper::ToHttp(const ServerComponent& request) const {
    platform::HttpRequest http{.url = request.m_strWebURL, .timeoutSeconds = server_timeout_sec};
    http.body = request.m_pFormData ? platform::HttpClient::EncodeForm(*request.m_pFormData) : request.m_strJson;
    http.headers.emplace_back("Content-Type",
                              request.m_pFormData ? "application/x-www-form-urlencoded" : "application/json");
    const std::string& token = request.m_strToken.empty() ? m_strAuthorization : request.m_strToken;
    if (!token.empty()) http.headers.emplace_back("Authorization", "Bearer " + token);
    if (!m_strClient_Version.empty()) http.headers.emplace_back("Client-Version", m_strClient_Version);
    return http;
}

void ServerConnectHelper::OnExchangeDone(const platform::HttpResponse& response) {
    if (PacketQueue.empty()) return;
    if (response.connectionError) return OnConnectionError();
    current_server_request_call_count = 0;
    if (response.body.empty()) return AbortHead();

    const Shared<Packet> packet = PacketQueue.front();
    try {
        Response(*packet, response.status, response.body);
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("Error >> {}", error.what());
        if (!PacketQueue.empty() && PacketQueue.front() == packet) AbortHead();
    }
}

void ServerConnectHelper::OnConnectionError() {
    if (current_server_request_call_count >= connection_error_retry_count_max) {
        return OnServerConnectTimeOut(PacketQueue.front()->request.m_strWebURL, "ConnectionError");
    }
    ++current_server_request_call_count;
    // No frame follows the one that quits to end a pause, and the game's end waits a few seconds at most.
    if (Engine::Current().HasQuit()) return Request();
    RetryLater(PacketQueue.front()).Forget();
}

// A backend that is crowded or starting gets a moment, and a peer that was cut does not come straight back.
Task<> ServerConnectHelper::RetryLater(Shared<Packet> packet) {
    m_pausedHead = packet;
    if (!std::exchange(m_isWatchingFrames, true)) {
        Engine::Current().On(FramePhase::End, WhileAlive(this, &ServerConnectHelper::OnFrameEnd));
    }
    co_await Delay(std::ldexp(kFirstRetryPause, current_server_request_call_count - 1));
    ResendPaused(packet);
}

void ServerConnectHelper::OnFrameEnd() {
    if (Engine::Current().HasQuit()) ResendPaused(m_pausedHead);
}

void ServerConnectHelper::ResendPaused(Shared<Packet> packet) {
    if (!packet || m_pausedHead != packet) return;
    m_pausedHead = nullptr;
    if (!PacketQueue.empty() && PacketQueue.front() == packet) Request();
}

void ServerConnectHelper::OnServerConnectTimeOut(const std::string& strURI, const std::string& strErrorDetail) {
    LogServerEvent("SERVER_API_TIMEOUT", {{"URI", strURI}}, {{"ERROR_DETAIL", strErrorDetail}});
    RunLogged(KeepSaveOnDevice);
    current_server_request_call_count = 0;
    AbortHead();
}

void ServerConnectHelper::Response(Packet& packet, int httpCode, const std::string& returnText) {
    const ServerComponent& request = packet.request;
    const auto answer = request.parseAnswer(returnText);
    LogServerEvent("SERVER_API_RESPONSED", {{"URI", request.m_strWebURL},
                                            {"HTTP_CODE", std::to_string(httpCode)},
                                            {"ERROR_CODE", std::to_string(answer->code)}});
    if (!BaseResponse::CheckCode(httpCode)) {
        packet.httpCode = httpCode;
        packet.errorCode = answer->code;
        return OnRefused(packet, *answer);
    }
    if (request._successAction) request._successAction(*answer);
    current_server_api_call_count = 0;
    m_bNoRoom = m_bWriteFault = false;
    FinishHead();
}

void ServerConnectHelper::OnRefused(Packet& packet, const BaseResponse& answer) {
    const bool noRoom = answer.code == kCodeNoRoom, writeFault = IsWriteFault(answer.code);
    const auto row = Metadata::ServerErrorCode.GetServerErrorCode(packet.httpCode, answer.code);
    if (IsRoutine(row) || (noRoom && m_bNoRoom) || (writeFault && m_bWriteFault)) {
        IF_LOGS(Debug::LogWarningFormat(kRefusalEntry, packet.httpCode, answer.code, answer.message));
    } else {
        Debug::LogErrorFormat(kRefusalEntry, packet.httpCode, answer.code, answer.message);
    }

    if (noRoom) {
        WaitForRoom(PacketQueue.front()).Forget();
    } else if (writeFault) {
        OnWriteFault();
    } else {
        row ? Settle(*row) : AbortHead();
    }
    if (row && answer.code == kCodeSaveOutOfStep) KeepSaveOnDevice();
    if (packet.request._failAction) RunLogged([&] { packet.request._failAction(packet.httpCode, answer.code); });
}

// The player hears of it as of the device's own full disk, and no popup holds up the game meanwhile.
Task<> ServerConnectHelper::WaitForRoom(Shared<Packet> packet) {
    AlertSaveFailed(SaveFault::NoRoom, !std::exchange(m_bNoRoom, true));
    co_await Delay(kSecondsBetweenRoomChecks);
    if (!PacketQueue.empty() && PacketQueue.front() == packet) Request();
}

// A disk that refuses writes may never take them again, so the queue goes on; the device keeps the save, and the next
// upload tries it again. The player is told after the request has been given up, so that the true cause lies above
// whatever its caller opens then; the sign-in's dead end tells it itself, and silences this popup.
void ServerConnectHelper::OnWriteFault() {
    const bool isFirst = !std::exchange(m_bWriteFault, true);
    RunLogged(KeepSaveOnDevice);
    AbortHead();
    AlertSaveFailed(SaveFault::Refused, isFirst);
}

void ServerConnectHelper::Settle(const ServerErrorCodeInfo::Info& row) {
    if (row.popup_type == ServerErrorPopupType::None) return OnButton_OKAction(row.default_action);
    const bool hasCancel = row.popup_type == ServerErrorPopupType::ConfirmAndCancel;
    if (!hasCancel && row.popup_type != ServerErrorPopupType::Confirm) return AbortHead();

    CommonUIHelper::Instance()->OpenCommonPopup(
        hasCancel ? CommonPopupType::TwoButton : CommonPopupType::OneButton, "popup_server_error_title", row.popup_desc,
        row.ok_button_text, hasCancel ? "button_cancel" : "", false,
        [this, action = row.ok_action] { OnButton_OKAction(action); }, [this] { OnButton_Cancel(); });
}

void ServerConnectHelper::OnButton_OKAction(ErrorAction action) {
    switch (action) {
        case ErrorAction::None: return AbortAll();
        case ErrorAction::Retry: return MayRecall() ? Request() : Quit();
        case ErrorAction::AppQuit:
        case ErrorAction::AppLoading: return Quit();
        case ErrorAction::LogOut:
            WipeDevice();
            InfoManager::Instance()->Client->SetLoginType(LoginType::None);
            return Quit();
        case ErrorAction::RefreshToken: return RefreshToken();
        case ErrorAction::ShowMarket:
            platform::Services::Current().Links().Open(GameDefine::market_url_scheme_google_play);
            return AbortAll();
        case ErrorAction::Register: break;
    }
    // An action that this version does not know must not hold up the queue either.
    AbortHead();
}

bool ServerConnectHelper::MayRecall() {
    return ++current_server_api_call_count < server_api_call_limit;
}

// At the limit the request is dropped; quitting, as a retry does, would come without a word to the player.
void ServerConnectHelper::RefreshToken() {
    if (!MayRecall()) {
        current_server_api_call_count = 0;
        return AbortHead();
    }
    platform::Services::Current().Identity().GetIdToken(WhileAlive(this, &ServerConnectHelper::OnTokenRefreshed));
}

void ServerConnectHelper::OnTokenRefreshed(const platform::Result<std::string>& token) {
    if (!token.Succeeded()) {
        Debug::LogError(token.Cancelled() ? "The token refresh was cancelled."
                                          : "The token refresh failed: " + token.error);
        return AbortHead();
    }
    m_strAuthorization = token.value;
    Request();
}

void ServerConnectHelper::Quit() {
    PacketQueue.clear();
    Engine::Current().Quit();
}

void ServerConnectHelper::FinishHead() {
    if (PacketQueue.empty()) return;
    PacketQueue.pop_front();
    Request();
}

void ServerConnectHelper::AbortHead() {
    if (PacketQueue.empty()) return;
    const Shared<Packet> packet = PacketQueue.front();
    FinishHead();
    TellAborted(*packet);
}

void ServerConnectHelper::AbortAll() {
    for (const Shared<Packet>& packet : std::exchange(PacketQueue, {})) TellAborted(*packet);
}

void ServerConnectHelper::TellAborted(const Packet& packet) {
    if (packet.request._abortAction) RunLogged([&] { packet.request._abortAction(packet.httpCode, packet.errorCode); });
}

}  // namespace game::Pellwick::Server
