/*
 * Builds short label texts and percent-escapes link text, keeping no state.
 */
#include "game/core/utils/FormatUtils.h"

namespace game::Pellwick::Utils::FormatUtils {

std::string GetAmountFormattedText(RewardType rewardType, int amount) {
    using enum RewardType;
    constexpr std::array kCurrencies{EXP, Jewel, Gold, Energy, Time_Skip_Cooking};
    return fmt::format("{}{}", std::ranges::count(kCurrencies, rewardType) ? '+' : 'x', amount);
}

std::string EscapeURL(std::string_view url) {
    constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // Visible ASCII outside kReserved stays as it is; a space becomes "%20", and a multi-byte
        // character is escaped byte by byte. Since '%' is reserved, escaping twice turns "%20"
        // into "%2520".
        const bool isPlain = byte > ' ' && byte <= '~' && kReserved.find(c) == std::string_view::npos;
        escaped += isPlain ? std::string(1, c) : fmt::format("%{:02x}", byte);
    }
    return escaped;
}

}  // namespace game::Pellwick::Utils::FormatUtils
