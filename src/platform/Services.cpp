#include "platform/Services.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "backend/LocalBackend.h"
#include "engine/base/Log.h"
#include "platform/identity/AccountChooser.h"
#include "platform/identity/Crypto.h"
#include "platform/identity/TokenSigner.h"
#include "platform/storage/DataFolder.h"

namespace platform {
namespace {

constexpr const char* kSigningKeyRecord = "signing_key";
constexpr std::size_t kSigningKeyBytes = 32;
constexpr int kNetworkWaitMilliseconds = 50;
/// Between the end's rounds that leave writes unlanded with nothing on the wire, so that a full disk is not hammered.
constexpr std::chrono::milliseconds kUnsettledRoundPause{10};
/// How long the services' own end lands what the stores still hold, once the game has gone: a batch that fails is
/// tried again at once, but a disk that stays full cannot hold the end up.
constexpr double kClosingWait = 0.25;

Services* g_current = nullptr;

std::string SigningKey(DeviceStore& records) {
    if (!records.HasKey(kSigningKeyRecord)) {
        records.SetString(kSigningKeyRecord, crypto::ToHex(crypto::RandomBytes(kSigningKeyBytes)));
    }
    return records.GetString(kSigningKeyRecord);
}

std::string BaseAddress(std::string url) {
    if (!HttpClient::IsAcceptableUrl(url)) {
        throw std::runtime_error("the backend address must be https://, or http:// to this machine");
    }
    if (!url.ends_with('/')) url += '/';
    return url.ends_with("/api/") ? url : url + "api/";
}

}  // namespace

struct Services::Parts {
    explicit Parts(const ServicesOptions& options)
        : folder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder),
          links(options.openLinks) {
        if (options.backendUrl.empty()) StartLocalBackend();
        backendUrl = localBackend ? localBackend->Url() : BaseAddress(options.backendUrl);
    }

    void StartLocalBackend() {
        localBackend = std::make_unique<backend::LocalBackend>(backend::Options{
            .databaseFile = folder.Path() / "backend.sqlite",
            .authenticate = [this](const std::string& token) { return identity.VerifyIdToken(token); },
        });
    }

    DataFolder folder;
    DeviceStore store{folder.Path() / "store.sqlite"};
    /// What the services themselves remember; a log-out wipes only the other store.
    DeviceStore records{folder.Path() / "services.sqlite"};

    AnswerQueue answers;
    std::shared_ptr<Presenter> presenter;
    TokenSigner signer{SigningKey(records)};
    AccountChooser chooser{signer, presenter};
    IdentityService identity{answers, records, signer, chooser};
    GoogleSignIn google{answers, chooser};
    AppleSignIn apple{answers, chooser};
    AppStore purchases{answers, records, presenter};
    RewardedAds ads{answers, presenter};
    LocalNotifications notifications{answers, records};
    PushMessaging push{answers};
    ReviewPrompt review{answers};
    SocialNetwork social{answers};
    platform::Links links;
    platform::Analytics analytics{folder.Path() / "analytics.log"};
    platform::Attribution attribution{folder.Path() / "attribution.log"};
    platform::CrashLog crashLog{folder.Path() / "crashes.log"};

    /// Hands over what is pending, also while a failed commit is backing off, and runs what waited for writes that have
    /// landed. The player's store goes first, as at the end of a frame. Returns whether nothing is left to land.
    bool CommitPastBackOff() {
        store.EndBackOff();
        records.EndBackOff();
        store.Commit();
        records.Commit();
        return store.IsSettled() && records.IsSettled();
    }

    /// The end of a run, which no frame follows. Each round (with `exchange`) moves the network along and delivers
    /// answers, then commits past the back-off, so that what waited for the save runs, such as a request that may now
    /// leave. It ends once everything written has landed and nothing is on its way, or after `seconds` of the wall
    /// clock: a commit that fails is tried again until then, since room may come back while the end waits.
    void Land(double seconds, bool exchange) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            if (exchange) {
                http.Pump(kNetworkWaitMilliseconds);
                answers.Deliver();
            }
            bool landed = CommitPastBackOff();
            if (!landed) {
                WaitForStores();
                landed = CommitPastBackOff();
            }
            const bool exchanging = exchange && (http.Busy() || !answers.IsEmpty());
            if ((landed && !exchanging) || std::chrono::steady_clock::now() >= deadline) return;
            if (!landed && !exchanging) std::this_thread::sleep_for(kUnsettledRoundPause);
        }
    }

    void WaitForStores() {
        store.WaitForDisk();
        records.WaitForDisk();
    }

    std::unique_ptr<backend::LocalBackend> localBackend;
    std::string backendUrl;
    /// Last, so that its connections are closed before the backend waits for them.
    HttpClient http{answers};
};

Services::Services(const ServicesOptions& options) : parts_(std::make_unique<Parts>(options)) {
    g_current = this;
    engine::Log::SetExceptionObserver(
        [this](std::string_view message) { CrashLog().LogUncaughtException(std::string(message)); });
}

// The back-off is for a game that goes on: news of a failure that comes now has no later frame to wait for. What is
// left lands here, such as a purchase's confirmation written after the game's own end, or a run that ended without one.
Services::~Services() {
    parts_->Land(kClosingWait, false);
    if (g_current != this) return;
    engine::Log::SetExceptionObserver({});
    g_current = nullptr;
}

Services& Services::Current() {
    if (!g_current) throw std::logic_error("the device services have not been started");
    return *g_current;
}

bool Services::Exists() {
    return g_current != nullptr;
}

void Services::Poll() {
    parts_->http.Pump();
    parts_->answers.Deliver();
}

// The player's store goes first: a purchase is confirmed in the records only once its goods are on the disk.
void Services::EndFrame() {
    parts_->store.Commit();
    parts_->records.Commit();
}

bool Services::Busy() {
    parts_->http.Pump();
    return parts_->http.Busy() || parts_->store.IsWriting() || parts_->records.IsWriting();
}

// A store's writer wakes this thread when it is done; the network has to be pumped, so it comes last.
void Services::WaitWhileBusy() {
    parts_->WaitForStores();
    while (Busy()) parts_->http.Pump(kNetworkWaitMilliseconds);
}

void Services::FinishRun(double seconds) {
    parts_->Land(seconds, true);
}

void Services::SetPresenter(std::shared_ptr<Presenter> presenter) {
    parts_->presenter = std::move(presenter);
}

const std::string& Services::BackendUrl() const {
    return parts_->backendUrl;
}

const std::filesystem::path& Services::DataPath() const {
    return parts_->folder.Path();
}

DeviceStore& Services::Store() {
    return parts_->store;
}

DeviceStore& Services::Records() {
    return parts_->records;
}

HttpClient& Services::Http() {
    return parts_->http;
}

IdentityService& Services::Identity() {
    return parts_->identity;
}

GoogleSignIn& Services::Google() {
    return parts_->google;
}

AppleSignIn& Services::Apple() {
    return parts_->apple;
}

AppStore& Services::Purchases() {
    return parts_->purchases;
}

RewardedAds& Services::Ads() {
    return parts_->ads;
}

LocalNotifications& Services::Notifications() {
    return parts_->notifications;
}

PushMessaging& Services::Push() {
    return parts_->push;
}

ReviewPrompt& Services::Review() {
    return parts_->review;
}

Links& Services::Links() {
    return parts_->links;
}

Analytics& Services::Analytics() {
    return parts_->analytics;
}

Attribution& Services::Attribution() {
    return parts_->attribution;
}

CrashLog& Services::CrashLog() {
    return parts_->crashLog;
}

SocialNetwork& Services::Social() {
    return parts_->social;
}

}  // namespace platform
