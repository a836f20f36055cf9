/*
 * Answers one decoded request at a time: Handle takes the mutex, and Dispatch finds the endpoint's
 * method, checks the token and, outside "auth/", the account, then calls the method. A method
 * returns only its own members, which Handle merges into the success reply. To refuse, it throws
 * ApiError, which Handle turns into an error reply. As the mutex is held from lookup to answer, a
 * method may check the store and then write to it without another request coming between.
 */
#include "backend/Api.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "backend/ApiError.h"
#include "backend/RequestBody.h"
#include "engine/base/DateTime.h"

namespace backend {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxNameBytes = 64;
constexpr int kMetadataVersion = 1;

const std::map<std::string, std::string> kMetadata = {{"ads_daily_reset", "1"}, {"apple_review_iap", "0"}};

// By default dump throws on bytes that are not UTF-8. Refusal comes through here from inside
// Handle's catch blocks, where a throw would leave Handle without an answer.
Reply MakeReply(int status, Json body) {
    // A name is whatever bytes the client sent, so it may not be UTF-8.
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

std::string NowText() {
    const auto now = engine::DateTime::Now();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

// An empty object, not a default Json: that would be null, and the update in Handle throws on
// anything but an object.
Json Nothing() {
    return Json::object();
}

}  // namespace

// The file is read from options_, since the parameter has been moved from by then. This needs
// options_ to stay declared before accounts_.
Api::Api(Options options) : options_(std::move(options)), accounts_(options_.databaseFile) {}

Reply Api::Handle(const Request& request) {
    try {
        // The host's authenticate callback also runs under this lock, so it must not call Handle.
        const std::lock_guard lock(mutex_);
        Json body = {{"status", "success"}, {"code", 0}, {"message", ""}};
        // Members of the same name are overwritten, so a method that returned "status", "code" or
        // "message" would change the envelope itself.
        body.update(Dispatch(request));
        return MakeReply(200, std::move(body));
    } catch (const ApiError& error) {
        return Refusal(error);
    } catch (const sqlite::Error& error) {
        // Room is tested first, so a full disk answers 507, another refused write 503 and any
        // other database error 500. The database's own message is not sent to the client.
        if (error.IsLackOfRoom()) return Refusal(ApiError::NoRoom());
        return Refusal(error.IsWriteFault() ? ApiError::WriteFault() : ApiError::Internal());
    } catch (const std::exception&) {
        return Refusal(ApiError::Internal());
    }
}

Reply Api::Refusal(const ApiError& error) {
    return MakeReply(error.status, {{"status", "error"}, {"code", error.code}, {"message", error.what()}});
}

// The endpoint is looked up before the token is checked, so an unknown one answers 404 even
// without a valid token.
Json Api::Dispatch(const Request& request) {
    static const std::map<std::string_view, Json (Api::*)(const Call&)> kEndpoints = {
        {"auth/get_live_version", &Api::GetLiveVersion},
        {"auth/get_server_time", &Api::GetServerTime},
        {"auth/signin", &Api::SignIn},
        {"auth/register", &Api::Register},
        {"auth/disable", &Api::Disable},
        {"user/get_account", &Api::GetAccount},
        {"user/change_name", &Api::ChangeName},
        {"user/change_picture", &Api::ChangePicture},
        {"user/refresh_energy", &Api::RefreshEnergy},
        {"user/sync_save_data", &Api::SyncSaveData},
        {"user/update_save_data", &Api::UpdateSaveData},
        {"user/check_save_data_version", &Api::CheckSaveDataVersion},
        {"user/get_metadata", &Api::GetMetadata},
        {"purchase/get_purchased_items", &Api::GetPurchasedItems},
        {"purchase/take_purchased_item", &Api::TakePurchasedItem},
        {"real_reward/draw_real_reward", &Api::DrawRealReward},
        {"real_reward/create_real_reward_data", &Api::CreateRealRewardData},
    };
    const auto endpoint = kEndpoints.find(request.endpoint);
    if (endpoint == kEndpoints.end()) throw ApiError::NotFound("endpoint");

    const Call call{request, Authenticate(request)};
    // Register must work before there is an account, so the "auth/" endpoints skip this check;
    // SignIn makes it itself.
    if (!request.endpoint.starts_with("auth/")) RequireAccount(call);
    return (this->*endpoint->second)(call);
}

// The scheme is matched exactly, with its case and its space: "Bearer abc" passes "abc" on to the
// host. A missing scheme and a token that the host turns down get the same 401.
std::string Api::Authenticate(const Request& request) const {
    constexpr std::string_view kScheme = "Bearer ";
    if (!request.authorization.starts_with(kScheme)) throw ApiError::Unauthorized();
    const auto user = options_.authenticate(request.authorization.substr(kScheme.size()));
    if (!user) throw ApiError::Unauthorized();
    return *user;
}

Account Api::RequireAccount(const Call& call) {
    const auto account = accounts_.Find(call.user);
    if (!account) throw ApiError::UnknownUser();
    return *account;
}

Json Api::GetLiveVersion(const Call&) {
    return {{"version", QUINDLEBROOK_VERSION}};
}

Json Api::GetServerTime(const Call&) {
    return {{"data", {{"time_zone", "Local"}, {"time", NowText()}}}};
}

Json Api::SignIn(const Call& call) {
    RequireAccount(call);
    return Nothing();
}

// Create ignores a user who already exists, so registering again succeeds and keeps the number,
// name and saves.
Json Api::Register(const Call& call) {
    accounts_.Create(call.user);
    return Nothing();
}

// Deleting twice succeeds, since the client re-sends a request whose answer was lost.
Json Api::Disable(const Call& call) {
    accounts_.Delete(call.user);
    return Nothing();
}

// Level and wallet live inside the save, which is opaque here; the client reads those members as 0.
Json Api::GetAccount(const Call& call) {
    const Account account = RequireAccount(call);
    return {{"account",
             {{"share_uid", std::to_string(account.number)},
              {"name", account.name},
              {"name_change_count", account.nameChangeCount},
              {"picture", account.picture},
              {"picture_frame", account.pictureFrame},
              {"last_request_time", NowText()}}}};
}

Json Api::ChangeName(const Call& call) {
    const std::string name = RequestBody::TextField(call.request, "name");
    // The limit counts bytes, not characters: 64 bytes hold only 16 characters of four bytes each.
    if (name.empty() || name.size() > kMaxNameBytes) throw ApiError::Malformed("the name is empty or too long");
    accounts_.Rename(call.user, name);
    return Nothing();
}

Json Api::ChangePicture(const Call& call) {
    // Both fields are read before SetPicture runs, so if reading either one throws, the stored
    // pair stays as it was.
    accounts_.SetPicture(call.user, RequestBody::IntField(call.request, "picture"),
                         RequestBody::IntField(call.request, "picture_frame"));
    return Nothing();
}

// Energy recharges on the device; the backend has none of its own to add.
Json Api::RefreshEnergy(const Call&) {
    return {{"data", {{"energy", 0}, {"charge_time_remain_sec", 0}, {"infinte_time_remain_sec", 0}}}};
}

// The body lists the versions that the device has, and the answer holds the parts to replace
// there. With nothing newer, "datas" is an empty array rather than null. A damaged part goes out
// with version -1.
Json Api::SyncSaveData(const Call& call) {
    Json entries = Json::array();
    for (const SavePart& part : accounts_.NewerThan(call.user, RequestBody::Versions(call.request.body))) {
        entries.push_back({{"key", part.key}, {"value", part.value}, {"version", part.version}});
    }
    return {{"datas", std::move(entries)}};
}

Json Api::UpdateSaveData(const Call& call) {
    const auto parts = RequestBody::Parts(call.request.body);
    // One stale part refuses the whole upload before anything is stored. Equal versions pass, so
    // an upload that is sent again because its answer was lost succeeds.
    if (accounts_.IsStale(call.user, parts)) throw ApiError::StaleSave();
    accounts_.Save(call.user, parts);
    return Nothing();
}

// Makes the same check as UpdateSaveData but stores nothing. Here the versions come in the form
// field "datas" instead of being the body itself.
Json Api::CheckSaveDataVersion(const Call& call) {
    const auto versions = RequestBody::Versions(RequestBody::TextField(call.request, "datas"));
    if (accounts_.IsStale(call.user, versions)) throw ApiError::StaleSave();
    return Nothing();
}

Json Api::GetMetadata(const Call& call) {
    const auto entry = kMetadata.find(RequestBody::TextField(call.request, "key"));
    if (entry == kMetadata.end()) throw ApiError::NotFound("metadata key");
    return {{"metadata", {{"data", entry->second}, {"version", kMetadataVersion}}}};
}

// Purchases are granted on the device, so none ever waits here.
Json Api::GetPurchasedItems(const Call&) {
    return {{"datas", Json::array()}};
}

// Refuses whatever the id; for 7 the message reads "no such purchased item 7".
Json Api::TakePurchasedItem(const Call& call) {
    throw ApiError::NotFound("purchased item " +
                             std::to_string(RequestBody::IntField(call.request, "purchased_item_id")));
}

// An empty draw id is a blank: this backend has no real prizes to give.
Json Api::DrawRealReward(const Call&) {
    return {{"data", {{"draw_id", ""}, {"reward_id", 0}}}};
}

// No draw ever wins, so the phone number is not even read.
Json Api::CreateRealRewardData(const Call&) {
    throw ApiError::NotFound("winning draw");
}

}  // namespace backend
