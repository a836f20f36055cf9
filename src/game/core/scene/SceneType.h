#pragma once

#include <array>

#include "game/core/utils/EnumNames.h"

namespace game {

/// A scene; the engine knows it by the name of its member.
enum class SceneType : int {
    None = 0,
    Scene_Init = 1,
    Scene_InGame = 2,
    Scene_Main = 3,
    Scene_Cafe = 4,
    Scene_CutScene = 5,
};

template <>
inline constexpr auto kEnumNames<SceneType> = std::to_array<NamedValue<SceneType>>({
    {SceneType::None, "None"},
    {SceneType::Scene_Init, "Scene_Init"},
    {SceneType::Scene_InGame, "Scene_InGame"},
    {SceneType::Scene_Main, "Scene_Main"},
    {SceneType::Scene_Cafe, "Scene_Cafe"},
    {SceneType::Scene_CutScene, "Scene_CutScene"},
});

}  // namespace game
