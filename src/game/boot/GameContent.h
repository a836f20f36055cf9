#pragma once

namespace game {

/// Makes the game's templates and scenes known to the current engine. The host then loads SceneType::Scene_Init.
void RegisterGameContent();

}  // namespace game
