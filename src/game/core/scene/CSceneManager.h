#pragma once

#include "game/core/Prelude.h"
#include "game/core/scene/SceneType.h"

namespace game {

/// Switches scenes by type. Loads are requests: the code after the call still runs among the old scenes.
class CSceneManager : public Object {
public:
    /// Replaces every loaded scene.
    void ChangeScene(SceneType sceneType);
    /// Lays a scene over the loaded ones.
    void LoadAdditiveScene(SceneType eSceneType);
    Task<> ChangeSceneAsync(SceneType eSceneType);
    /// Ends at once when the scene is loaded already.
    Task<> LoadAdditiveSceneAsync(SceneType eSceneType);
    /// The scene that last replaced the others.
    SceneType CurrentSceneType() const { return m_eCurrSceneType; }

private:
    SceneType m_eCurrSceneType = SceneType::None;
};

}  // namespace game
