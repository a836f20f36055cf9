#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Service.h"

namespace platform {

class Presenter;

struct AdInfo {
    std::string unitId;
    std::string networkName;
    std::string format;
    double revenue = 0;
};

/// The rewarded-video service. On a desktop the video is a short placeholder with a countdown; one is ready from the
/// start. The fault Fail spoils loads and displays, and Cancel closes each ad without its reward.
class RewardedAds : public Service {
public:
    /// Any of these may be left empty. The reward comes before `hidden`.
    struct Listener {
        std::function<void()> loaded;
        std::function<void(const std::string& errorCode)> loadFailed;
        std::function<void()> displayFailed;
        std::function<void()> rewardReceived;
        std::function<void()> hidden;
        std::function<void(const AdInfo&)> revenuePaid;
    };

    static constexpr const char* kPlatformName = "Desktop";
    static constexpr int kAdSeconds = 3;

    RewardedAds(AnswerQueue& answers, const std::shared_ptr<Presenter>& presenter);

    void Initialize(std::function<void(const Outcome&)> done);
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    bool IsReady() const { return ready_; }
    void Load();
    /// Uses up the loaded ad.
    void Show(const std::string& unitId);

private:
    void OnClosed(const std::string& unitId, bool watched);
    void Notify(std::function<void()> Listener::* event);

    const std::shared_ptr<Presenter>& presenter_;
    Listener listener_;
    bool ready_ = false;
};

}  // namespace platform
