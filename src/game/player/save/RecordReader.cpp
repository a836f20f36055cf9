/*
 * Turns saved JSON text into records. RecordFromJson parses the text into a tree, refusing one
 * that is too big or too deep, and RecordReader walks the tree guided by the target type: Make
 * builds a default value, Read picks the overload for its type, and a record goes through
 * VisitFields and ReadMember back to Read for its fields. Whatever does not fit throws
 * SaveFormatError, so a partly filled record is not returned.
 */
#include "game/player/save/RecordJson.h"

#include <charconv>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "game/player/enums/ServerSaveType.h"
#include "game/player/save/RecordFields.h"
#include "game/player/save/SavedName.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Far beyond any real save. Deeper nesting would exhaust the stack, and more members would stall the parser.
constexpr int kMaxDepth = 16;
// ordered_json searches an object's members one by one, so the time to parse one object grows with
// the square of their number. The limit counts over the whole text.
constexpr int kMaxMembers = 50'000;

void Require(bool condition, const char* expected) {
    if (!condition) throw SaveFormatError(std::string("expected ") + expected);
}

Json Parse(const std::string& text) {
    int members = 0;
    const auto limitSize = [&members](int depth, Json::parse_event_t event, Json&) {
        // Objects count as well as keys, so a list of empty objects is limited too: [{},{}] counts
        // 2 and {"a":{"b":1}} counts 4.
        if (event == Json::parse_event_t::key || event == Json::parse_event_t::object_start) ++members;
        Require(depth <= kMaxDepth && members <= kMaxMembers, "a text of sensible size");
        return true;
    };
    // With exceptions off, broken or empty text gives a discarded value, which the next line turns
    // into a SaveFormatError. An error thrown by limitSize is not affected and passes straight out
    // through the parser.
    Json parsed = Json::parse(text, limitSize, /*allow_exceptions=*/false);
    Require(!parsed.is_discarded(), "JSON");
    return parsed;
}

template <class Key>
Key ReadKey(const std::string& name) {
    if constexpr (std::is_enum_v<Key>) {
        return FromSavedName<Key>(name);
    } else if constexpr (std::is_integral_v<Key>) {
        Key key = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
        // from_chars stops at the first character that is not part of the number, so the end is
        // checked too: "12a" would otherwise pass as 12.
        Require(error == std::errc() && end == name.data() + name.size(), "a number as key");
        return key;
    } else {
        return name;
    }
}

/// A class only so that the overloads can call each other in any order.
struct RecordReader {
    template <class T>
    static T Make(const Json& json) {
        T value{};
        Read(json, value);
        return value;
    }

    static void Read(const Json& json, bool& value) {
        Require(json.is_boolean(), "true or false");
        value = json.get<bool>();
    }

    static void Read(const Json& json, std::int64_t& value) {
        Require(json.is_number_integer(), "a whole number");
        // The library holds parsed numbers from 0 up as unsigned, and 9223372036854775808 would
        // turn negative in the conversion below.
        Require(!json.is_number_unsigned() || std::in_range<std::int64_t>(json.get<std::uint64_t>()),
                "a 64-bit number");
        value = json.get<std::int64_t>();
    }

    static void Read(const Json& json, int& value) {
        // Read wide first, so that 3000000000 is refused instead of wrapping round.
        const auto wide = Make<std::int64_t>(json);
        Require(std::in_range<int>(wide), "a 32-bit number");
        value = static_cast<int>(wide);
    }

    static void Read(const Json& json, std::string& value) {
        Require(json.is_string(), "a text");
        value = json.get<std::string>();
    }

    static void Read(const Json& json, DateTime& value) {
        const auto parsed = DateTime::Parse(Make<std::string>(json));
        Require(parsed.has_value(), "a date");
        value = *parsed;
    }

    template <class T>
    static void Read(const Json& json, Shared<T>& record) {
        record = MakeShared<T>(Make<T>(json));
    }

    template <class Key, class Value>
    static void Read(const Json& json, OrderedMap<Key, Value>& table) {
        Require(json.is_object(), "a table");
        for (const auto& member : json.items()) table.Set(ReadKey<Key>(member.key()), Make<Value>(member.value()));
    }

    template <class Key, class Value>
    static void Read(const Json& json, std::map<Key, Value>& table) {
        for (const auto& entry : Make<OrderedMap<Key, Value>>(json)) table.insert(entry);
    }

    // Takes what the other overloads do not: enums, lists and records. Elements are appended to
    // what the list already holds, so a list field has to be empty by default.
    template <class T>
    static void Read(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Make<int>(json));
        } else if constexpr (std::ranges::range<T>) {
            Require(json.is_array(), "a list");
            for (const Json& element : json) value.push_back(Make<typename T::value_type>(element));
        } else {
            Require(json.is_object(), "a record");
            VisitFields(value, [&json](const char* name, auto& field) { ReadMember(json, name, field); });
        }
    }

    static void ReadMember(const Json& record, const char* name, auto& field) {
        const auto member = record.find(name);
        if (member == record.end() || member->is_null()) return;
        try {
            Read(*member, field);
        } catch (const SaveFormatError& error) {
            // Each level puts its own name in front, which gives for example "InventoryWithItem:
            // slotDataItem: ItemIndex: expected a whole number".
            throw SaveFormatError(std::string(name) + ": " + error.what());
        }
    }
};

}  // namespace

template <class Record>
Record RecordFromJson(const std::string& text) {
    return RecordReader::Make<Record>(Parse(text));
}

// The template's body is in this file, so other files can load a record type only if it has a line
// here.
template BoardDataItem RecordFromJson(const std::string&);
template ClientDataItem RecordFromJson(const std::string&);
template CookerTable RecordFromJson(const std::string&);
template DailyQuestDataItem RecordFromJson(const std::string&);
template DailyRewardDataItem RecordFromJson(const std::string&);
template InventoryDataItem RecordFromJson(const std::string&);
template OutGameQuestDataItem RecordFromJson(const std::string&);
template QuestDataItem RecordFromJson(const std::string&);
template RewardListDataItem RecordFromJson(const std::string&);
template ShopDataItem RecordFromJson(const std::string&);
template UserDataItem RecordFromJson(const std::string&);
template OrderedMap<ServerSaveType, int> RecordFromJson(const std::string&);

}  // namespace game
