#pragma once

#include "game/core/SingletonMono.h"
#include "game/core/SystemLanguage.h"
#include "game/core/scene/CSceneManager.h"

namespace game {

/// The app itself. The title scene creates it; it then creates every manager, gives the player's state its tick, and
/// saves and uploads when the window loses focus or the game ends.
class AppInstance : public SingletonMono<AppInstance> {
public:
    /// Chooses the display language: the stored one, else the device's when the game starts in it, else English.
    void SetLocalization();
    /// Starts the boot and returns at once.
    void Init();
    /// Stays false for good when the boot fails.
    bool GetCreateManagerDone() const { return m_IsCreateManagerDone; }
    SystemLanguage CurrentLanguage() const { return m_eCurrentLanguage; }

    /// Ends a start that cannot go on: logs the error, keeps the stored save as it is, and shows what failed with a
    /// button to quit.
    void FailStartup(const std::string& step, const std::exception& error);
    bool HasStartupFailed() const { return m_hasStartupFailed; }

    /// Empty until the boot has made it.
    Shared<CSceneManager> m_pSceneManager;

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    void InitLangauge();
    Task<> Boot();
    Task<> CreateManager();
    void CreatePlayerState();
    bool HasPlayerState() const;

    SystemLanguage m_eCurrentLanguage = SystemLanguage::Unknown;
    /// Names what the boot is doing, for the failure screen.
    std::string m_bootStep;
    bool m_IsCreateManagerDone = false;
    bool m_hasStartupFailed = false;
};

}  // namespace game
