#pragma once

#include <string_view>

#include "game/core/utils/EnumNames.h"
#include "game/player/save/SaveFormatError.h"

namespace game {

/// The value that stands under this name as a key of a save or a backend message. Throws for an unknown name.
template <class Enum>
Enum FromSavedName(std::string_view name) {
    for (const auto& [value, known] : kEnumNames<Enum>) {
        if (known == name) return value;
    }
    throw SaveFormatError("an unknown name stands as a key");
}

}  // namespace game
