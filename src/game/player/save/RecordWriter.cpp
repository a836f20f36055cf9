/*
 * Turns records into compact JSON by appending to one string. RecordToJson hands the record to
 * Write, which picks a form by type; tables, lists and records send their values back to Write
 * through WriteEntry, so nesting needs no state besides m_text. A comma follows each entry, and
 * Close takes the last one back. The forms chosen here have to match what RecordReader.cpp
 * accepts.
 */
#include "game/player/save/RecordJson.h"

#include <charconv>
#include <iterator>
#include <ranges>
#include <string_view>

#include "game/player/enums/ServerSaveType.h"
#include "game/player/save/RecordFields.h"

namespace game {

namespace {

/// Writes straight into one string. Every tap on a generator writes the whole state, so no tree is built first.
class RecordWriter {
public:
    std::string Take() { return std::move(m_text); }

    void Write(bool value) { m_text += value ? "true" : "false"; }
    void Write(int value) { Write(std::int64_t{value}); }
    void Write(DateTime value) { Write(value.ToIsoString()); }

    void Write(std::int64_t value) {
        // The longest value, -9223372036854775808, has 20 characters, so to_chars always has room.
        char digits[24];
        m_text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr - digits);
    }

    void Write(const std::string& value) {
        m_text += '"';
        for (const char letter : value) WriteEscaped(letter);
        m_text += '"';
    }

    template <class T>
    void Write(const Shared<T>& record) {
        // The pointer must not be null, as there is no written form for an absent record.
        Write(*record);
    }

    template <class T>
    void Write(const T& value) {
        // The table test comes before the list test because a table is a range too. It looks for a
        // member named second in the elements, so a list of pairs would be written as a table.
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<int>(value));
        } else if constexpr (requires { value.begin()->second; }) {
            WriteTable(value);
        } else if constexpr (std::ranges::range<T>) {
            WriteList(value);
        } else {
            WriteRecord(value);
        }
    }

private:
    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(int key) { return std::to_string(key); }
    template <class Enum>
    static std::string KeyText(Enum key) {
        return EnumName(key);
    }

    void WriteEscaped(char letter) {
        constexpr std::string_view kHexDigits = "0123456789abcdef";
        if (static_cast<unsigned char>(letter) < ' ') {
            m_text += {'\\', 'u', '0', '0', kHexDigits[letter / 16], kHexDigits[letter % 16]};
            return;
        }
        if (letter == '"' || letter == '\\') m_text += '\\';
        m_text += letter;
    }

    void WriteTable(const auto& table) {
        m_text += '{';
        for (const auto& [key, value] : table) {
            Write(KeyText(key));
            m_text += ':';
            WriteEntry(value);
        }
        Close('}');
    }

    void WriteList(const auto& list) {
        m_text += '[';
        for (const auto& value : list) WriteEntry(value);
        Close(']');
    }

    void WriteRecord(const auto& record) {
        m_text += '{';
        VisitFields(record, [this](std::string_view name, const auto& field) {
            // The names are plain literals from VisitFields, so they need no escaping.
            m_text.append(1, '"').append(name).append("\":");
            WriteEntry(field);
        });
        Close('}');
    }

    void WriteEntry(const auto& value) {
        Write(value);
        m_text += ',';
    }

    void Close(char bracket) {
        // The text "[1,2," becomes "[1,2]" here. An empty list still ends in its opening bracket,
        // so nothing is removed.
        if (m_text.back() == ',') m_text.pop_back();
        m_text += bracket;
    }

    std::string m_text;
};

}  // namespace

template <class Record>
std::string RecordToJson(const Record& record) {
    RecordWriter writer;
    writer.Write(record);
    return writer.Take();
}

template std::string RecordToJson(const BoardDataItem&);
template std::string RecordToJson(const ClientDataItem&);
template std::string RecordToJson(const CookerTable&);
template std::string RecordToJson(const DailyQuestDataItem&);
template std::string RecordToJson(const DailyRewardDataItem&);
template std::string RecordToJson(const InventoryDataItem&);
template std::string RecordToJson(const OutGameQuestDataItem&);
template std::string RecordToJson(const QuestDataItem&);
template std::string RecordToJson(const RewardListDataItem&);
template std::string RecordToJson(const ShopDataItem&);
template std::string RecordToJson(const UserDataItem&);
template std::string RecordToJson(const OrderedMap<ServerSaveType, int>&);
template std::string RecordToJson(const std::vector<SaveDataModel>&);
template std::string RecordToJson(const std::vector<SaveDataVersionInfo>&);

}  // namespace game
