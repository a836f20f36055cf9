#include "platform/commerce/AppStore.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/DateTime.h"
#include "platform/Presenter.h"
#include "platform/storage/DeviceStore.h"

namespace platform {
namespace {

const std::string kPendingPrefix = "store/pending/";
constexpr const char* kPurchaseCountKey = "store/purchase_count";

}  // namespace

std::string Product::PriceText() const {
    return fmt::format("${}.{:02}", priceCents / 100, priceCents % 100);
}

std::string ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    }
    return "Unknown";
}

AppStore::AppStore(AnswerQueue& answers, DeviceStore& records, const std::shared_ptr<Presenter>& presenter)
    : Service(answers), records_(records), presenter_(presenter) {}

void AppStore::Initialize(std::vector<Product> products, Listener listener) {
    if (AnswerFault(listener.initialized)) return;
    products_ = std::move(products);
    listener_ = std::move(listener);
    Answer(listener_.initialized, Outcome{});
    DeliverPending();
}

std::optional<Product> AppStore::FindProduct(const std::string& productId) const {
    const auto product = std::ranges::find(products_, productId, &Product::id);
    if (product == products_.end()) return std::nullopt;
    return *product;
}

void AppStore::InitiatePurchase(const std::string& productId) {
    switch (CurrentFault()) {
        case Fault::Fail: return Fail(productId, PurchaseFailureReason::PaymentDeclined);
        case Fault::Cancel: return Fail(productId, PurchaseFailureReason::UserCancelled);
        case Fault::Hang: return;
        case Fault::None: break;
    }
    const auto product = FindProduct(productId);
    if (!product || !product->availableToPurchase) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    if (!presenter_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (sheetOpen_) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);

    sheetOpen_ = true;
    presenter_->ShowPurchase(*product, [this, productId](bool accepted) { OnSheetClosed(productId, accepted); });
}

void AppStore::OnSheetClosed(const std::string& productId, bool accepted) {
    sheetOpen_ = false;
    if (!accepted) return Fail(productId, PurchaseFailureReason::UserCancelled);

    const int number = records_.GetInt(kPurchaseCountKey) + 1;
    const Purchase purchase{fmt::format("{:06}-{}", number, engine::DateTime::Now().Ticks()), productId};
    const std::string record = kPendingPrefix + purchase.transactionId;
    records_.SetInt(kPurchaseCountKey, number);
    records_.SetString(record, productId);
    // The payment is taken only once its record is on the disk, whatever becomes of the game next: a kill that takes
    // the game's frame still leaves the purchase pending, to be delivered again.
    if (!records_.CommitNow()) {
        records_.DeleteKey(record);
        return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    }
    Deliver(purchase);
}

void AppStore::DeliverPending() {
    for (const Purchase& purchase : PendingPurchases()) Deliver(purchase);
}

void AppStore::ConfirmPendingPurchase(const std::string& transactionId) {
    records_.DeleteKey(kPendingPrefix + transactionId);
    confirming_.insert(transactionId);
    records_.AfterCommit([this, transactionId] { confirming_.erase(transactionId); });
}

std::vector<Purchase> AppStore::PendingPurchases() const {
    std::vector<Purchase> purchases;
    for (const std::string& key : records_.Keys(kPendingPrefix)) {
        purchases.push_back({key.substr(kPendingPrefix.size()), records_.GetString(key)});
    }
    return purchases;
}

std::vector<std::string> AppStore::UnsettledTransactions() const {
    std::vector<std::string> transactions(confirming_.begin(), confirming_.end());
    for (const Purchase& purchase : PendingPurchases()) transactions.push_back(purchase.transactionId);
    return transactions;
}

void AppStore::Deliver(const Purchase& purchase) {
    Post([this, purchase] {
        if (listener_.purchased && records_.HasKey(kPendingPrefix + purchase.transactionId))
            listener_.purchased(purchase);
    });
}

void AppStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    Post([this, productId, reason] {
        if (listener_.purchaseFailed) listener_.purchaseFailed(productId, reason);
    });
}

}  // namespace platform
