/*
 * Sorts key and value rows into three maps by what each value parses as: one integer, a list of
 * integers, or plain text. A getter reads the map of its own type, so a key whose value parsed as
 * another type counts as absent there. GetFloat alone reads two maps, and GetDateTimeValue builds
 * on the texts.
 */
#include "game/data/DefineInfo.h"

#include "engine/base/TextFile.h"
#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

namespace {

/// Empty unless the text is two or more integers.
std::vector<int> IntegerList(std::string_view text) {
    std::vector<int> values;
    for (const std::string_view piece : Cells::Split(text)) {
        const auto value = Cells::TryParseInt(piece);
        // One piece that is no integer makes the whole value plain text.
        if (!value) return {};
        values.push_back(*value);
    }
    return values.size() < 2 ? std::vector<int>() : values;
}

template <class Value, class Shown>
void KeepFirst(OrderedMap<std::string, Value>& map, const std::string& key, const Value& value, const Shown& shown) {
    // The first row wins within a map; a later one is logged and dropped.
    if (map.Contains(key)) {
        Debug::LogError(fmt::format("duplicate value, key: {}, value: {}", key, shown));
        return;
    }
    map.Set(key, value);
}

}  // namespace

void DefineInfo::ParseRow(const RowReader& row) {
    const std::string key(engine::TrimBlanks(row.Raw("idx")));
    if (key.empty()) {
        Debug::LogError("define, key is null or empty");
        return;
    }
    const std::string& text = row.Raw("value");
    // The key stays absent, so GetValue gives -1 for it.
    if (text.empty()) return;

    // The order matters: plain text accepts anything and must come last.
    if (const auto number = Cells::TryParseInt(text)) {
        KeepFirst(defineDatas, key, *number, *number);
    } else if (const auto list = IntegerList(text); !list.empty()) {
        KeepFirst(defineArrDatas, key, list, list.size());
    } else {
        KeepFirst(defineStrDatas, key, text, text);
    }
}

void DefineInfo::ClearDatas() {
    defineDatas.Clear();
    defineArrDatas.Clear();
    defineStrDatas.Clear();
}

int DefineInfo::GetValue(const std::string& key) const {
    return ValueOr(defineDatas, key, -1);
}

float DefineInfo::GetFloat(const std::string& key) const {
    // "0.5" is no integer and lies among the texts, while "2" lies among the integers, so both
    // maps are asked. An absent key gives -1.
    if (defineStrDatas.Contains(key)) return Cells::ParseFloat(defineStrDatas.At(key));
    return static_cast<float>(GetValue(key));
}

std::string DefineInfo::GetStringValue(const std::string& key) const {
    return CollectionAt(defineStrDatas, key);
}

std::vector<int> DefineInfo::GetValueArr(const std::string& key) const {
    return CollectionAt(defineArrDatas, key);
}

std::optional<DateTime> DefineInfo::GetDateTimeValue(const std::string& key) const {
    return DateTime::Parse(GetStringValue(key));
}

}  // namespace game
