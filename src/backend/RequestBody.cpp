/*
 * Turns the form fields and JSON texts of a request into typed values and throws
 * ApiError::Malformed at the first thing that does not fit, so a caller gets a complete result or
 * none. Both list readers go through Entries, which checks each entry before adding it; they
 * differ in whether a value must be present.
 */
#include "backend/RequestBody.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "backend/Api.h"
#include "backend/ApiError.h"

namespace backend::RequestBody {
namespace {

using Json = nlohmann::json;

// Keys are compared exactly, case included, and a list may hold each at most once, so it never has
// more than ten entries.
constexpr std::array<std::string_view, 10> kPartKeys = {"User",  "Board",        "Cooker", "Inventory",   "RewardList",
                                                        "Quest", "OutGameQuest", "Shop",   "DailyReward", "DailyQuest"};

const Json& Member(const Json& object, const std::string& name) {
    if (!object.is_object() || !object.contains(name)) throw ApiError::Malformed(name + " is missing");
    return object.at(name);
}

std::string TextMember(const Json& object, const std::string& name) {
    const Json& member = Member(object, name);
    if (!member.is_string()) throw ApiError::Malformed(name + " must be text");
    return member.get<std::string>();
}

int IntMember(const Json& object, const std::string& name) {
    const Json& member = Member(object, name);
    using Limits = std::numeric_limits<int>;
    // Every int is exact as a double, so the limits are too: 2147483647 passes and 2147483648 is
    // refused before get<int> could change it. A number written as 2.0 does not count as an
    // integer.
    if (!member.is_number_integer() || member.get<double>() < Limits::min() || member.get<double>() > Limits::max()) {
        throw ApiError::Malformed(name + " must be a 32-bit integer");
    }
    return member.get<int>();
}

std::vector<SavePart> Entries(const std::string& json, bool withValues) {
    // With exceptions off, broken JSON yields a discarded value, which is no object, so Member
    // reports datas as missing.
    const Json body = Json::parse(json, nullptr, false);
    const Json& entries = Member(body, "datas");
    if (!entries.is_array()) throw ApiError::Malformed("datas must be an array");

    std::vector<SavePart> parts;
    for (const Json& entry : entries) {
        SavePart part{TextMember(entry, "key"), withValues ? TextMember(entry, "value") : "",
                      IntMember(entry, "version")};
        if (std::ranges::count(kPartKeys, part.key) == 0) throw ApiError::Malformed("unknown save part");
        // A stored version below 0 is taken for damage, so none may be stored.
        if (withValues && part.version < 0) throw ApiError::Malformed("an uploaded version must not be negative");
        if (std::ranges::count(parts, part.key, &SavePart::key) > 0)
            throw ApiError::Malformed(part.key + " is listed twice");
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace

std::string TextField(const Request& request, const std::string& name) {
    const auto field = request.form.find(name);
    if (field == request.form.end()) throw ApiError::Malformed(name + " is missing");
    return field->second;
}

int IntField(const Request& request, const std::string& name) {
    const std::string text = TextField(request, name);
    int number = 0;
    // from_chars takes no leading space or plus sign. Empty text and overflow set the error, while
    // "12a" stops before the end and is refused by the second test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw ApiError::Malformed(name + " must be an integer");
    return number;
}

std::vector<SavePart> Versions(const std::string& json) {
    return Entries(json, false);
}

std::vector<SavePart> Parts(const std::string& json) {
    return Entries(json, true);
}

}  // namespace backend::RequestBody
