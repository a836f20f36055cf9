#pragma once

#include <functional>
#include <string>

namespace platform {

struct Product;

/// Draws what a phone would draw over the game: the account chooser, the payment sheet and the video ad. Each call
/// ends by running `done` once, with true when the player went through with it.
class Presenter {
public:
    using Decision = std::function<void(bool accepted)>;

    virtual ~Presenter() = default;

    virtual void ShowSignIn(const std::string& providerId, Decision done) = 0;
    virtual void ShowPurchase(const Product& product, Decision done) = 0;
    /// Accepted means that the player sat through the whole countdown.
    virtual void ShowAd(int seconds, Decision done) = 0;
};

}  // namespace platform
