#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/SingletonMono.h"
#include "platform/commerce/AppStore.h"

namespace game {

/// The one door to the app store: registers the products, starts purchases and grants what was paid for. A purchase
/// is confirmed to the store only once its goods are on the disk, and is never granted twice.
class IAPManager : public SingletonMono<IAPManager> {
public:
    /// The ShopIAP table must be loaded.
    void Init();
    bool IsInitialize() const { return m_isStoreReady; }
    /// The in-game start-up is done. Until then purchases stay pending: there is no player or shop to give them to.
    void OnInGameReady();

    /// Exactly one of the actions runs: the failure action also, at once, when the purchase cannot start.
    void Purchase(const std::string& productId, Action successAction = {}, Action failAction = {});
    /// Empty when the store is not ready or does not know the product.
    std::string GetPrice(const std::string& productId) const;
    /// The id itself when the store is not ready or does not know the product.
    std::string GetProductName(const std::string& productId) const;
    /// The device store's marks of the purchases that a later run delivers again. A wipe of the device must keep them,
    /// or that delivery pays a second time.
    static std::vector<std::string> UnsettledMarks();

private:
    std::optional<platform::Product> FindProduct(const std::string& productId) const;
    void OnInitialized(const platform::Outcome& outcome);
    void OnInitializeFailed(const std::string& message);
    void ProcessPurchase(const platform::Purchase& purchase);
    /// False leaves the purchase pending.
    bool OnPurchaseProductSuccess(const platform::Product& product);
    void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason);
    /// Runs the caller's success or failure action and forgets both.
    void AnswerCaller(bool succeeded);

    Action _successAction;
    Action _failAction;
    bool m_isStoreReady = false;
    bool m_isInGameReady = false;
};

}  // namespace game
