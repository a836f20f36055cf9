/*
 * Turns a scene type into the engine's scene name and requests the load; only the replacing calls
 * record the type, the additive ones leave it alone.
 */
#include "game/core/scene/CSceneManager.h"

namespace game {

void CSceneManager::ChangeScene(SceneType sceneType) {
    m_eCurrSceneType = sceneType;
    Engine::Current().LoadScene(EnumName(sceneType));
}

void CSceneManager::LoadAdditiveScene(SceneType eSceneType) {
    Engine::Current().LoadScene(EnumName(eSceneType), LoadMode::Additive);
}

Task<> CSceneManager::ChangeSceneAsync(SceneType eSceneType) {
    // Set before the wait, so CurrentSceneType already names the new scene while it loads.
    m_eCurrSceneType = eSceneType;
    co_await Engine::Current().LoadSceneAsync(EnumName(eSceneType));
}

Task<> CSceneManager::LoadAdditiveSceneAsync(SceneType eSceneType) {
    const std::string name = EnumName(eSceneType);
    if (!Engine::Current().IsSceneLoaded(name)) co_await Engine::Current().LoadSceneAsync(name, LoadMode::Additive);
}

}  // namespace game
