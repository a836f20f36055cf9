#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/commerce/AppStore.h"
#include "platform/commerce/RewardedAds.h"
#include "platform/device/Links.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/PushMessaging.h"
#include "platform/device/ReviewPrompt.h"
#include "platform/identity/AppleSignIn.h"
#include "platform/identity/GoogleSignIn.h"
#include "platform/identity/IdentityService.h"
#include "platform/net/HttpClient.h"
#include "platform/reporting/Analytics.h"
#include "platform/reporting/Attribution.h"
#include "platform/reporting/CrashLog.h"
#include "platform/reporting/SocialNetwork.h"
#include "platform/storage/DeviceStore.h"

namespace platform {

class Presenter;

struct ServicesOptions {
    /// Empty: `DataFolder::DefaultPath()`.
    std::filesystem::path dataFolder;
    /// Empty: the local backend is started on a free loopback port.
    std::string backendUrl;
    /// False keeps links from starting a browser; they are still recorded.
    bool openLinks = true;
};

/// Every device service of one run of the game. The program makes it before the engine's first frame and ends it
/// after the last; the game reaches it through `Current()`.
class Services {
public:
    /// Throws std::runtime_error with one line fit for the player when the data folder is unwritable or in use, or
    /// the backend address is unacceptable.
    explicit Services(const ServicesOptions& options);
    /// Lands what is still unwritten as `FinishRun` does, for a moment and without the network. Answers not yet
    /// delivered are dropped.
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Throws when none exists.
    static Services& Current();
    static bool Exists();

    /// At the start of each frame: moves the network along and delivers the answers that are due.
    void Poll();
    /// At the end of each frame: hands the frame's writes to the stores' writers, each as one transaction.
    void EndFrame();
    /// True while a request is on the wire or a store is writing. Moves the network along without delivering anything.
    bool Busy();
    /// Blocks until `Busy()` is false. With this before each `Poll`, an answer always takes exactly one frame, and an
    /// action after a commit runs at the end of the next.
    void WaitWhileBusy();
    /// For the end of a run, which no frame follows: lands the disk's writes and the backend's answers, and what waits
    /// for them, for `seconds` of the wall clock at most, since room and answers may still come.
    void FinishRun(double seconds);

    /// Who draws the sign-in, payment and ad sheets. Without one, those calls fail.
    void SetPresenter(std::shared_ptr<Presenter> presenter);

    /// The backend's base address, ending in "api/".
    const std::string& BackendUrl() const;
    const std::filesystem::path& DataPath() const;

    DeviceStore& Store();
    /// What the services themselves remember, such as the purchases not yet confirmed. A log-out wipes only `Store()`.
    DeviceStore& Records();
    HttpClient& Http();
    IdentityService& Identity();
    GoogleSignIn& Google();
    AppleSignIn& Apple();
    AppStore& Purchases();
    RewardedAds& Ads();
    LocalNotifications& Notifications();
    PushMessaging& Push();
    ReviewPrompt& Review();
    platform::Links& Links();
    platform::Analytics& Analytics();
    platform::Attribution& Attribution();
    platform::CrashLog& CrashLog();
    SocialNetwork& Social();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
