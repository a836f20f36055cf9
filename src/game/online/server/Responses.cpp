/*
 * Turns an answer's text into a typed model. ParseResponse parses the text, has Reader fill the
 * members common to all answers, and then those of the concrete model. Reader is a set of Read
 * overloads that call each other through Member, which finds a value by name and lets the field's
 * type choose the overload; nested objects and lists need no other dispatch. A value that does not
 * fit throws, and the half-filled model is lost with it.
 */
#include "game/online/server/Responses.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {
namespace {

using Json = nlohmann::json;

/// Reads JSON values into the models. Its errors quote nothing of the answer, since they end up in the log.
struct Reader {
    static void Require(bool fits) {
        if (!fits) throw std::runtime_error("the backend's answer is not the JSON that was expected");
    }

    // Can call overloads declared further down, because the body of a member function sees the
    // whole class. A new model only needs its own Read.
    template <class T>
    static void Member(const Json& object, const char* name, T& field) {
        Require(object.is_object());
        if (const auto member = object.find(name); member != object.end() && !member->is_null()) Read(*member, field);
    }

    static void Read(const Json& json, std::string& text) {
        Require(json.is_string());
        text = json.get<std::string>();
    }

    static void Read(const Json& json, int& number) {
        using Limits = std::numeric_limits<int>;
        // The range is tested as a double because get<int> would narrow without an error:
        // 3000000000 is refused here instead of wrapping round. A number written as 5.0 is refused
        // too, as the library holds it as a float.
        Require(json.is_number_integer() && json.get<double>() >= Limits::min() && json.get<double>() <= Limits::max());
        number = json.get<int>();
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        Require(json.is_array());
        // emplace_back adds a default entry and returns it to be filled. Null is passed over only
        // as a member; as an entry of one of these lists it is no object, and throws.
        for (const Json& entry : json) Read(entry, list.emplace_back());
    }

    static void Read(const Json& json, BaseResponse& model) {
        Member(json, "status", model.status);
        Member(json, "code", model.code);
        Member(json, "message", model.message);
    }

    static void Read(const Json& json, GetLiveVersionResponse& model) { Member(json, "version", model.version); }

    static void Read(const Json& json, GetServerTimeResponse& model) { Member(json, "data", model.data); }

    static void Read(const Json& json, GetServerTimeResponse::GetServerTimeInfo& model) {
        Member(json, "time_zone", model.time_zone);
        Member(json, "time", model.time);
    }

    static void Read(const Json& json, GetAccountResponse& model) { Member(json, "account", model.account); }

    // Only the time at the end is lenient; a wrong type in another member refuses the whole
    // answer.
    static void Read(const Json& json, UserAccountModel& model) {
        Member(json, "share_uid", model.share_uid);
        Member(json, "name", model.name);
        Member(json, "name_change_count", model.name_change_count);
        Member(json, "picture", model.picture);
        Member(json, "picture_frame", model.picture_frame);
        Member(json, "level", model.level);
        Member(json, "xp", model.xp);
        Member(json, "deco_point", model.deco_point);
        Member(json, "gold", model.gold);
        Member(json, "jewel", model.jewel);
        // Anything but a text reads as the minimum date: a malformed time must not cost the rest of the answer.
        if (const auto time = json.find("last_request_time"); time != json.end() && time->is_string())
            model.last_request_time = time->get<std::string>();
    }

    static void Read(const Json& json, RefreshEnergyResponse& model) { Member(json, "data", model.data); }

    static void Read(const Json& json, RefreshEnergyResponse::RefreshEnergyResponseInfo& model) {
        Member(json, "energy", model.energy);
        Member(json, "charge_time_remain_sec", model.charge_time_remain_sec);
        Member(json, "infinte_time_remain_sec", model.infinte_time_remain_sec);
    }

    static void Read(const Json& json, SyncSaveDataResponse& model) { Member(json, "datas", model.datas); }

    static void Read(const Json& json, SaveDataModel& model) {
        Member(json, "key", model.key);
        Member(json, "value", model.value);
        Member(json, "version", model.version);
    }

    static void Read(const Json& json, GetPurchasedItemResponse& model) { Member(json, "datas", model.datas); }

    static void Read(const Json& json, GetPurchasedItemResponse::PurchasedItemModel& model) {
        Member(json, "purchased_item_id", model.purchased_item_id);
        Member(json, "item_id", model.item_id);
    }

    static void Read(const Json& json, DrawRealRewardResponse& model) { Member(json, "data", model.data); }

    // An absent or null draw_id leaves the text empty, which reads as no prize.
    static void Read(const Json& json, DrawRealRewardResponse::DrawRealRewardData& model) {
        Member(json, "draw_id", model.draw_id);
        Member(json, "reward_id", model.reward_id);
    }

    static void Read(const Json& json, GetMetadataResponse& model) { Member(json, "metadata", model.metadata); }

    static void Read(const Json& json, GetMetadataResponse::GetMetadataModel& model) {
        Member(json, "data", model.data);
        Member(json, "version", model.version);
    }
};

}  // namespace

template <class Model>
Model ParseResponse(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value. That is no object, so
    // the first Member call refuses it with Reader's own message, which quotes nothing.
    const Json json = Json::parse(text, nullptr, false);
    Model model;
    // The cast picks the BaseResponse overload. Without it the concrete model's Read would run
    // twice, and status, code and message would stay at their defaults. For BaseResponse itself
    // both calls are the same, and the second just repeats the first.
    Reader::Read(json, static_cast<BaseResponse&>(model));
    Reader::Read(json, model);
    return model;
}

// The template's body is visible only in this source file, so each model parsed elsewhere needs a
// line here; leaving one out shows up as a link error.
template BaseResponse ParseResponse(const std::string&);
template GetLiveVersionResponse ParseResponse(const std::string&);
template GetServerTimeResponse ParseResponse(const std::string&);
template GetAccountResponse ParseResponse(const std::string&);
template RefreshEnergyResponse ParseResponse(const std::string&);
template SyncSaveDataResponse ParseResponse(const std::string&);
template GetPurchasedItemResponse ParseResponse(const std::string&);
template DrawRealRewardResponse ParseResponse(const std::string&);
template GetMetadataResponse ParseResponse(const std::string&);

}  // namespace game
