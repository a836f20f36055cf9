#include "platform/commerce/RewardedAds.h"

#include <utility>

#include "platform/Presenter.h"

namespace platform {

RewardedAds::RewardedAds(AnswerQueue& answers, const std::shared_ptr<Presenter>& presenter)
    : Service(answers), presenter_(presenter) {}

void RewardedAds::Initialize(std::function<void(const Outcome&)> done) {
    if (AnswerFault(done)) return;
    ready_ = true;
    Answer(std::move(done), Outcome{});
}

void RewardedAds::Load() {
    if (CurrentFault() == Fault::Hang) return;
    Post([this, failed = CurrentFault() == Fault::Fail] {
        ready_ = !failed;
        if (failed && listener_.loadFailed) listener_.loadFailed("NoFill");
        if (!failed && listener_.loaded) listener_.loaded();
    });
}

void RewardedAds::Show(const std::string& unitId) {
    const bool wasReady = std::exchange(ready_, false);
    if (CurrentFault() == Fault::Hang) return;
    if (CurrentFault() == Fault::Cancel) return OnClosed(unitId, false);
    if (CurrentFault() == Fault::Fail || !wasReady || !presenter_) return Notify(&Listener::displayFailed);
    presenter_->ShowAd(kAdSeconds, [this, unitId](bool watched) { OnClosed(unitId, watched); });
}

void RewardedAds::OnClosed(const std::string& unitId, bool watched) {
    Answer(listener_.revenuePaid, AdInfo{unitId, "Placeholder", "REWARDED", 0});
    if (watched) Notify(&Listener::rewardReceived);
    Notify(&Listener::hidden);
}

void RewardedAds::Notify(std::function<void()> Listener::* event) {
    Post([this, event] {
        if (listener_.*event) (listener_.*event)();
    });
}

}  // namespace platform
