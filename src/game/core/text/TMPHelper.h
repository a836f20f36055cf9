#pragma once

#include <string>

#include "game/core/text/TMPMaterialPreset.h"

namespace game::TMPHelper {

/// The preset that a material of the default font is named after; None for any other name.
TMPMaterialPreset GetTMPMaterialPreset(std::string rawName);

}  // namespace game::TMPHelper
