#pragma once

#include <array>

#include "game/core/utils/EnumNames.h"

namespace game {

/// How often a cycle package comes back. The names are saved.
enum class CyclePackageType : int {
    Daily = 0,
    Weekly = 1,
    Monthly = 2,
};

template <>
inline constexpr auto kEnumNames<CyclePackageType> = std::to_array<NamedValue<CyclePackageType>>({
    {CyclePackageType::Daily, "Daily"},
    {CyclePackageType::Weekly, "Weekly"},
    {CyclePackageType::Monthly, "Monthly"},
});

}  // namespace game
