/*
 * Keeps one token per event name and returns it on request.
 */
#include "game/data/online/AdjustEventTokenInfo.h"

#include "game/data/reader/RowReader.h"

namespace game {

void AdjustEventTokenInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.idx = row.Int("idx");
    info.event_name = row.Text("event_name");
    info.token = row.Text("token");
    // The map is keyed by event_name, because lookups come by name, while info.key holds idx.
    row.AddUnique(infos, "event_name", info.event_name, info);
}

void AdjustEventTokenInfo::ClearDatas() {
    infos.Clear();
}

std::optional<std::string> AdjustEventTokenInfo::GetToken_byEventName(const std::string& strEventName) const {
    // Tested first, so that an unknown event gives no value instead of reaching At.
    if (!infos.Contains(strEventName)) return std::nullopt;
    return infos.At(strEventName).token;
}

}  // namespace game
