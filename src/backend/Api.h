#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "backend/AccountStore.h"

namespace backend {

/// What the backend needs from its host.
struct Options {
    std::filesystem::path databaseFile;
    /// The user behind a bearer token; nothing when it is forged or expired. Called on the server's threads.
    std::function<std::optional<std::string>(const std::string& token)> authenticate;
};

struct Request {
    /// The path below "api/".
    std::string endpoint;
    /// The "Authorization" header.
    std::string authorization;
    std::multimap<std::string, std::string> form;
    std::string body;
};

struct Reply {
    int status = 0;
    std::string json;
};

struct ApiError;

/// The endpoints of the backend, apart from their transport. It logs nothing: requests carry tokens and, on the prize
/// form, a phone number.
class Api {
public:
    explicit Api(Options options);

    /// Always answers with JSON. Safe to call from several threads.
    Reply Handle(const Request& request);
    static Reply Refusal(const ApiError& error);

private:
    using Json = nlohmann::ordered_json;

    struct Call {
        const Request& request;
        std::string user;
    };

    Json Dispatch(const Request& request);
    std::string Authenticate(const Request& request) const;
    Account RequireAccount(const Call& call);

    Json GetLiveVersion(const Call& call);
    Json GetServerTime(const Call& call);
    Json SignIn(const Call& call);
    Json Register(const Call& call);
    Json Disable(const Call& call);
    Json GetAccount(const Call& call);
    Json ChangeName(const Call& call);
    Json ChangePicture(const Call& call);
    Json RefreshEnergy(const Call& call);
    Json SyncSaveData(const Call& call);
    Json UpdateSaveData(const Call& call);
    Json CheckSaveDataVersion(const Call& call);
    Json GetMetadata(const Call& call);
    Json GetPurchasedItems(const Call& call);
    Json TakePurchasedItem(const Call& call);
    Json DrawRealReward(const Call& call);
    Json CreateRealRewardData(const Call& call);

    Options options_;
    std::mutex mutex_;
    AccountStore accounts_;
};

}  // namespace backend
