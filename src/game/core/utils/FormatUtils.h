#pragma once

#include <string>
#include <string_view>

#include "game/core/RewardType.h"

/// Short texts for rewards and links.
namespace game::Pellwick::Utils::FormatUtils {

/// "+50" for a currency, "x3" for anything else.
std::string GetAmountFormattedText(RewardType rewardType, int amount);
/// Percent-escapes a text for use inside a link.
std::string EscapeURL(std::string_view url);

}  // namespace game::Pellwick::Utils::FormatUtils
