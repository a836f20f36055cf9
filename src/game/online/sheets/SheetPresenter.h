#pragma once

#include "platform/Presenter.h"

namespace game {

/// Draws the desktop's stand-ins for a phone's account chooser, payment sheet and video ad.
class SheetPresenter : public platform::Presenter {
public:
    void ShowSignIn(const std::string& providerId, Decision done) override;
    void ShowPurchase(const platform::Product& product, Decision done) override;
    void ShowAd(int seconds, Decision done) override;
};

}  // namespace game
