#pragma once

#include <filesystem>

#include "engine/scene/Engine.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/TimerManager.h"
#include "game/player/InfoManager.h"
#include "platform/Services.h"

namespace game {

/// One run of the player's state without any view, on the save in `dataFolder`. The tables must be loaded.
/// Ending it is like killing the game between two frames: only what was saved is kept.
class PlayerRun {
public:
    explicit PlayerRun(const std::filesystem::path& dataFolder, const PlayerListeners& listeners = {})
        : m_services({.dataFolder = dataFolder, .backendUrl = kUnusedBackend, .openLinks = false}) {
        TimerManager::CreateInstance();
        EventDelegateManager::CreateInstance();
        InfoManager::CreateInstance()->Listeners = listeners;
        InfoManager::Instance()->Init();
    }

    /// The caller moves the clock.
    void RunFrame(double seconds) {
        m_engine.RunFrame(seconds);
        InfoManager::Instance()->Update();
        m_services.EndFrame();
    }

private:
    static constexpr char kUnusedBackend[] = "https://backend.invalid/api/";

    platform::Services m_services;
    Engine m_engine;
};

}  // namespace game
