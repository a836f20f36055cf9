#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Service.h"

namespace platform {

class DeviceStore;
class Presenter;

/// A consumable product of the store.
struct Product {
    std::string id;
    std::string title;
    int priceCents = 0;
    bool availableToPurchase = true;

    std::string CurrencyCode() const { return "USD"; }
    double Price() const { return priceCents / 100.0; }
    /// For example "$4.99".
    std::string PriceText() const;
};

/// A paid purchase that the game has not confirmed yet.
struct Purchase {
    /// Never used twice on one installation.
    std::string transactionId;
    std::string productId;
};

enum class PurchaseFailureReason : int {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined
};
std::string ToString(PurchaseFailureReason reason);

/// The in-app purchase service. On a desktop nothing is charged: the player confirms on a sheet that says so. A
/// purchase is kept, across runs, until the game confirms it, and is taken only once that record is on the disk.
class AppStore : public Service {
public:
    struct Listener {
        std::function<void(const Outcome&)> initialized;
        std::function<void(const Purchase&)> purchased;
        std::function<void(const std::string& productId, PurchaseFailureReason reason)> purchaseFailed;
    };

    AppStore(AnswerQueue& answers, DeviceStore& records, const std::shared_ptr<Presenter>& presenter);

    /// Registers the products; once it has succeeded, the purchases left from earlier runs are delivered.
    void Initialize(std::vector<Product> products, Listener listener);
    std::optional<Product> FindProduct(const std::string& productId) const;

    void InitiatePurchase(const std::string& productId);
    /// Delivers every unconfirmed purchase again.
    void DeliverPending();
    /// Consumes the purchase: the goods are safely with the player.
    void ConfirmPendingPurchase(const std::string& transactionId);
    std::vector<Purchase> PendingPurchases() const;
    /// The pending purchases and those whose confirmation is not on the disk yet: a later run delivers them again.
    std::vector<std::string> UnsettledTransactions() const;

private:
    void OnSheetClosed(const std::string& productId, bool accepted);
    void Deliver(const Purchase& purchase);
    void Fail(const std::string& productId, PurchaseFailureReason reason);

    DeviceStore& records_;
    const std::shared_ptr<Presenter>& presenter_;
    std::vector<Product> products_;
    Listener listener_;
    /// Confirmed, but not yet on the disk.
    std::set<std::string> confirming_;
    bool sheetOpen_ = false;
};

}  // namespace platform
