#pragma once

#include <deque>
#include <string>

#include "game/core/Singleton.h"
#include "game/data/online/ServerErrorCodeInfo.h"
#include "game/online/server/ServerComponent.h"

namespace game::Pellwick::Server {

/// Sends the backend's requests strictly one after another. It adds the token and the version, sends again a moment
/// after a connection error, and settles a refusal as the ServerErrorCode table says. An open error popup holds up
/// the whole queue, and so does a backend whose disk is full, until there is room again; a request that its disk
/// refuses for another reason is dropped.
class ServerConnectHelper : public Singleton<ServerConnectHelper> {
public:
    ServerConnectHelper();

    /// May be called again with a fresh token; waiting requests are kept.
    void Init(const std::string& strAuthorization, const std::string& strClient_Version);
    /// Queues the request, or puts it in the place of a replaceable one that waits at the end.
    void RequestRoutine(ServerComponent request);

    /// The backend's disk refused to write what a request asked for.
    static bool IsWriteFault(int errorCode);

    void OnButton_OKAction(ServerErrorOKActionType action);
    void OnButton_Cancel() { AbortHead(); }

private:
    struct Packet {
        ServerComponent request;
        /// The last refusal.
        int httpCode = 0;
        int errorCode = 0;
    };

    /// Sends the head of the queue, for the first time or again.
    void Request();
    platform::HttpRequest ToHttp(const ServerComponent& request) const;
    void OnExchangeDone(const platform::HttpResponse& response);
    void OnConnectionError();
    void OnServerConnectTimeOut(const std::string& strURI, const std::string& strErrorDetail);
    void Response(Packet& packet, int httpCode, const std::string& returnText);
    void OnRefused(Packet& packet, const BaseResponse& answer);
    void Settle(const ServerErrorCodeInfo::Info& row);
    /// Sends the head again after a pause that grows with each connection error.
    Task<> RetryLater(Shared<Packet> packet);
    /// In the frame that quits, which no frame follows, a pause ends at once.
    void OnFrameEnd();
    /// Sends the head again, unless it has gone or its pause has ended already.
    void ResendPaused(Shared<Packet> packet);
    /// Sends the head again a little later, for as long as the backend's disk is full.
    Task<> WaitForRoom(Shared<Packet> packet);
    /// Drops the head, and keeps the save on the device for the next upload.
    void OnWriteFault();

    /// Counts one more attempt; false when that reaches the recall limit.
    bool MayRecall();
    void RefreshToken();
    void OnTokenRefreshed(const platform::Result<std::string>& token);
    void Quit();

    void FinishHead();
    void AbortHead();
    void AbortAll();
    static void TellAborted(const Packet& packet);

    std::string m_strAuthorization;
    std::string m_strClient_Version;
    int server_api_call_limit;
    /// Retries and token refreshes since the last success.
    int current_server_api_call_count = 0;
    int server_timeout_sec = 0;
    int connection_error_retry_count_max = 0;
    /// Re-sends after connection errors since the last answer.
    int current_server_request_call_count = 0;
    /// The head while it pauses before it is sent again.
    Shared<Packet> m_pausedHead;
    bool m_isWatchingFrames = false;
    /// Since the last success, the backend's disk has been full, or has refused a write for another reason.
    bool m_bNoRoom = false, m_bWriteFault = false;
    std::deque<Shared<Packet>> PacketQueue;
};

}  // namespace game::Pellwick::Server
