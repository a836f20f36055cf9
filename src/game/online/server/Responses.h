#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/player/save/SaveDataModel.h"
#include "game/player/save/UserAccountModel.h"

// The backend's answers. Each field has the name of its JSON member, spelling included.
namespace game {

namespace Pellwick::Server {

struct BaseResponse {
    /// The HTTP status alone decides; `status` and `code` play no part.
    static bool CheckCode(int httpCode) { return httpCode == 200 || httpCode == 201; }

    std::string status;
    int code = 0;
    std::string message;
};

}  // namespace Pellwick::Server

using Pellwick::Server::BaseResponse;

struct GetLiveVersionResponse : BaseResponse {
    std::string version;
};

struct GetServerTimeResponse : BaseResponse {
    struct GetServerTimeInfo {
        std::string time_zone;
        std::string time;
    };
    GetServerTimeInfo data;
};

struct GetAccountResponse : BaseResponse {
    UserAccountModel account;
};

struct RefreshEnergyResponse : BaseResponse {
    struct RefreshEnergyResponseInfo {
        int energy = 0;
        int charge_time_remain_sec = 0;
        int infinte_time_remain_sec = 0;
    };
    RefreshEnergyResponseInfo data;
};

struct SyncSaveDataResponse : BaseResponse {
    std::vector<SaveDataModel> datas;
};

struct GetPurchasedItemResponse : BaseResponse {
    struct PurchasedItemModel {
        int purchased_item_id = 0;
        int item_id = 0;
    };
    std::vector<PurchasedItemModel> datas;
};

struct DrawRealRewardResponse : BaseResponse {
    struct DrawRealRewardData {
        /// Empty when no prize was won.
        std::string draw_id;
        int reward_id = 0;
    };
    DrawRealRewardData data;
};

struct GetMetadataResponse : BaseResponse {
    struct GetMetadataModel {
        std::string data;
        int version = 0;
    };
    GetMetadataModel metadata;
};

/// Members that are absent or null keep their defaults. Throws for anything but a JSON object that fits the model.
template <class Model>
Model ParseResponse(const std::string& text);

template <class Model = BaseResponse>
using SuccessAction = std::function<void(const Model&)>;
using FailureAction = std::function<void(int httpCode, int errorCode)>;

}  // namespace game
