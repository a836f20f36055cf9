/*
 * Boots the game's managers one after another and then drives and saves the player's state for as
 * long as the app runs. The language is chosen first, by itself; the boot then runs as a task
 * whose current step is kept in a string, so that a failure can be named. The boot and the failure
 * path meet in two flags: one reports a finished boot, the other shuts off the update, focus and
 * quit handling for good. Managers that use the tables or the player's state are created after
 * them.
 */
#include "game/boot/AppInstance.h"

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "game/boot/Wiring.h"
#include "game/boot/templates/StartupScreens.h"
#include "game/core/Application.h"
#include "game/core/DataStackManager.h"
#include "game/core/Debug.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/TimerManager.h"
#include "game/core/assets/AddressableManager.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/online/ADManager.h"
#include "game/online/IAPManager.h"
#include "game/online/NotificationManager.h"
#include "game/online/ServerManager.h"
#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/ui/BackButtonManager.h"
#include "game/ui/CommonUIHelper.h"
#include "platform/storage/DeviceStore.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;

/// Read straight from the store, because the title screen needs its texts before the save is loaded.
SystemLanguage StoredLanguage() {
    const std::string text = platform::DeviceStore::Current().GetString(PlayerPrefsKey::UserData_Client);
    // With exceptions off, malformed or empty text gives a discarded value, in which `find` finds
    // nothing, so a first run ends in Unknown rather than in an error.
    const auto record = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto language = record.find("CurrentLanguage");
    if (language == record.end() || !language->is_number_integer()) return SystemLanguage::Unknown;
    return language->get<SystemLanguage>();
}

SystemLanguage StartingLanguage() {
    // The projection turns each listed language into its name, so the device's name is compared as
    // text. A name that is not listed falls back to the first entry.
    const auto device =
        std::ranges::find(Metadata::Languages, Localization::DeviceLanguage(), EnumName<SystemLanguage>);
    return device == Metadata::Languages.end() ? Metadata::Languages.front() : *device;
}

// One constant sets both rates: at 60 frames a second the fixed step is 1 / 60, about 16.7 ms, one
// step to a frame.
void ApplyFrameSettings() {
    Engine::Current().settings = {
        .targetFrameRate = kFrameRate, .verticalSync = false, .keepScreenAwake = true, .fixedStep = 1.0 / kFrameRate};
    Input::SetMultiTouchEnabled(false);
}

}  // namespace

// Has to run before the boot reaches its last step, which copies the chosen language into the
// player's data.
void AppInstance::SetLocalization() {
    m_eCurrentLanguage = StoredLanguage();
    InitLangauge();
}

void AppInstance::InitLangauge() {
    if (m_eCurrentLanguage == SystemLanguage::Unknown) m_eCurrentLanguage = StartingLanguage();
    Localization::SetLanguage(EnumName(m_eCurrentLanguage));
}

void AppInstance::Init() {
    m_IsCreateManagerDone = false;
    ApplyFrameSettings();
    Boot().Forget();
}

// Nobody awaits this task, so it must catch its own errors. The done flag is set last, and a
// caller that polls it never sees a half-made set of managers.
Task<> AppInstance::Boot() {
    try {
        co_await CreateManager();
        InfoManager::Instance()->SetWebClientID(Application::WebClientId());
        m_IsCreateManagerDone = true;
    } catch (const std::exception& error) {
        FailStartup(m_bootStep, error);
    }
}

// Each step's name is set before its work, because the handler in Boot reads it after a throw. The
// constants come after the awaited tables, and the language step needs the player's state from the
// save step.
Task<> AppInstance::CreateManager() {
    m_bootStep = "assets";
    AddressableManager::CreateInstance()->Init();
    TimerManager::CreateInstance()->ResetTimerManager();
    EventDelegateManager::CreateInstance();

    m_bootStep = "tables";
    co_await Metadata::Init();

    m_bootStep = "store";
    IAPManager::CreateInstance()->Init();

    m_bootStep = "constants";
    GameDefine::SetDefineTableData();
    ServerManager::CreateInstance();

    m_bootStep = "save";
    CreatePlayerState();

    m_bootStep = "notifications";
    NotificationManager::CreateInstance()->Init();
    m_pSceneManager = MakeShared<CSceneManager>();
    DataStackManager::CreateInstance();

    m_bootStep = "ads";
    ADManager::CreateInstance()->Init();

    m_bootStep = "popups";
    BackButtonManager::CreateInstance();
    CommonUIHelper::CreateInstance()->Init();

    m_bootStep = "language";
    InfoManager::Instance()->Client->SetCurrentLocalization(m_eCurrentLanguage);
}

void AppInstance::CreatePlayerState() {
    const Ptr<InfoManager> player = InfoManager::CreateInstance();
    // The layers are connected before Init, so that whatever Init reports already has listeners.
    WireLayers(*player);
    player->Init();
}

void AppInstance::FailStartup(const std::string& step, const std::exception& error) {
    Debug::LogErrorFormat("The start failed at \"{}\": {}", step, error.what());
    // Set before anything else is torn down: from here on HasPlayerState is false, and neither a
    // lost focus nor the quit can write a half-loaded state over the save.
    m_hasStartupFailed = true;
    platform::DeviceStore::Current().Freeze();
    // The failure may come before these two exist, as in the "assets" step, hence the checks.
    if (const Ptr<InfoManager> player = InfoManager::Instance()) player->RevokeSaveSync();
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->ResetTimerManager();
    AddStartupFailure(GetNode(), fmt::format("{}: {}", step, error.what()));
}

// The instance alone is not enough: if its Init throws, it can exist without having loaded.
bool AppInstance::HasPlayerState() const {
    return InfoManager::Instance() && !m_hasStartupFailed;
}

void AppInstance::Update() {
    if (!HasPlayerState()) return;
    InfoManager::Instance()->Update();
    if (const Ptr<BackButtonManager> backButton = BackButtonManager::Instance()) backButton->Update();
}

void AppInstance::OnApplicationFocus(bool hasFocus) {
    if (!HasPlayerState()) return;
    if (!hasFocus) {
        InfoManager::Instance()->SaveAllData(true);
        return;
    }
    // The boot creates ServerManager before the player's state, so the check above also covers it.
    if (ServerManager::Instance()->IsInitDone()) ServerManager::Instance()->GetAccountInfo();
    InfoManager::Instance()->UserData->RefreshEnergyOnInit();
}

// Every end but a kill comes here, and on a desktop nothing loses the focus first: the quit uploads as that does, and
// the game's end sends it. A wiped store holds nothing more to upload, and a sign-out's upload carries the save.
void AppInstance::OnApplicationQuit() {
    if (!HasPlayerState() || platform::DeviceStore::Current().IsWiped()) return;
    if (const auto server = ServerManager::Instance(); server && server->IsSigningOut()) {
        InfoManager::Instance()->SaveAllLocalData();
        return;
    }
    InfoManager::Instance()->SaveAllData(true);
}

}  // namespace game
