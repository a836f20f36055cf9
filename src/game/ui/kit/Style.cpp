/*
 * Joins a sprite's stem with the suffix of a tone.
 */
#include "game/ui/kit/Style.h"

#include <array>

namespace game::kit {

std::string TonedSprite(const std::string& stem, Tone tone) {
    // The tone's value is the index, so this order must match the Tone enum; value 1 turns
    // "kit_fill" into "kit_fill_berry". A value beyond the list makes at() throw.
    static constexpr std::array kSuffixes{"_leaf", "_berry", "_honey", "_sky", "_plum", "_cream", "_grey"};
    return stem + kSuffixes.at(static_cast<size_t>(tone));
}

}  // namespace game::kit
