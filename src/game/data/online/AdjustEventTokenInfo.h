#pragma once

#include <optional>
#include <string>

#include "game/data/BaseInfo.h"

namespace game {

/// The attribution service's token for each event name. An event without a row is not sent.
class AdjustEventTokenInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int idx = -1;
        std::string event_name;
        std::string token;
    };

    AdjustEventTokenInfo() : BaseInfo("AdjustEventToken", FirstRow::Data) {}
    void ClearDatas() override;

    std::optional<std::string> GetToken_byEventName(const std::string& strEventName) const;

    OrderedMap<std::string, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
