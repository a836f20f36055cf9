/*
 * Starts purchases and handles their outcomes, which come back separately through the callbacks
 * that Init registers. ProcessPurchase grants the goods, writes a mark for the transaction and has
 * the store told after the next commit; a delivery whose mark exists is only confirmed. Init opens
 * the store, and OnInGameReady then lets purchases start and asks for the pending ones. The
 * caller's two actions wait in fields until an outcome runs one of them.
 */
#include "game/online/IAPManager.h"

#include "game/core/Debug.h"
#include "game/core/EventDelegateManager.h"
#include "game/online/AdjustManager.h"
#include "game/online/WhileAlive.h"
#include "game/online/purchases/PurchaseGrant.h"
#include "game/online/purchases/StoreCatalogue.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/popups/CommonPopupUIManage.h"
#include "platform/Services.h"

namespace game {
namespace {

/// A granted transaction is marked in the device store, in the same commit as its goods. When a kill comes before the
/// store has heard the confirmation, the mark keeps the second delivery from paying again.
const std::string kGrantedPrefix = "GrantedPurchase/";

// The store's failure is told in English whatever the language, like the name of its reason.
constexpr char kFailureTitle[] = "IAP failed";
constexpr char kFailureText[] = "fail to purchase IAP";

platform::AppStore& AppStore() {
    return platform::Services::Current().Purchases();
}

void ForgetConfirmedTransactions() {
    platform::DeviceStore& device = platform::DeviceStore::Current();
    std::vector<std::string> marks = device.Keys(kGrantedPrefix);
    // A mark must stay as long as its transaction is unsettled, since that one can be delivered
    // again. With marks for transactions 1 and 2 and only 2 unsettled, just the mark of 1 is
    // deleted.
    for (const std::string& unsettled : IAPManager::UnsettledMarks()) std::erase(marks, unsettled);
    for (const std::string& mark : marks) device.DeleteKey(mark);
}

void ConfirmOnceSaved(const std::string& transactionId) {
    // Confirmed before the commit, a purchase could lose its goods to a kill, with no second
    // delivery to restore them. The id is captured by value because the callback can run after
    // this call has returned.
    platform::DeviceStore::Current().AfterCommit(
        [&store = AppStore(), transactionId] { store.ConfirmPendingPurchase(transactionId); });
}

std::optional<PurchaseGrant> GrantOf(const std::string& productId) {
    try {
        // An exception becomes an empty result here, so it does not escape into the store's
        // callback, and the purchase stays unconfirmed.
        return PurchaseGrant::Of(productId);
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("Iap error : {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void IAPManager::Init() {
    AppStore().Initialize(StoreCatalogue(), {
                                                .initialized = WhileAlive(this, &IAPManager::OnInitialized),
                                                .purchased = WhileAlive(this, &IAPManager::ProcessPurchase),
                                                .purchaseFailed = WhileAlive(this, &IAPManager::OnPurchaseFailed),
                                            });
}

void IAPManager::OnInitialized(const platform::Outcome& outcome) {
    // FindProduct answers nothing while this is false, so a failed initialization also makes
    // Purchase refuse every product.
    m_isStoreReady = outcome.Succeeded();
    if (!m_isStoreReady) OnInitializeFailed(outcome.error);
}

void IAPManager::OnInitializeFailed(const std::string& message) {
    Debug::LogError("IAPManager: OnInitializedFailed >> " + message);
}

void IAPManager::OnInGameReady() {
    // Set before DeliverPending, because ProcessPurchase turns away deliveries while this is
    // false.
    m_isInGameReady = true;
    ForgetConfirmedTransactions();
    AppStore().DeliverPending();
}

void IAPManager::Purchase(const std::string& productId, Action successAction, Action failAction) {
    const auto product = FindProduct(productId);
    if (!product || !product->availableToPurchase || !m_isInGameReady) {
        // Runs the passed action itself and leaves the fields alone, so a refused call does not
        // displace actions that already wait there.
        if (failAction) failAction();
        return;
    }
    // Stored before the store is called, so that even an outcome reported within that call would
    // find them.
    _successAction = std::move(successAction);
    _failAction = std::move(failAction);
    CommonUIHelper::Instance()->OnCreateServerLoadingPopup();
    AppStore().InitiatePurchase(productId);
}

std::vector<std::string> IAPManager::UnsettledMarks() {
    std::vector<std::string> marks;
    for (const std::string& transactionId : AppStore().UnsettledTransactions())
        marks.push_back(kGrantedPrefix + transactionId);
    return marks;
}

std::optional<platform::Product> IAPManager::FindProduct(const std::string& productId) const {
    return m_isStoreReady ? AppStore().FindProduct(productId) : std::nullopt;
}

std::string IAPManager::GetPrice(const std::string& productId) const {
    const auto product = FindProduct(productId);
    return product ? product->PriceText() : "";
}

std::string IAPManager::GetProductName(const std::string& productId) const {
    const auto product = FindProduct(productId);
    return product ? product->title : productId;
}

void IAPManager::ProcessPurchase(const platform::Purchase& purchase) {
    platform::DeviceStore& device = platform::DeviceStore::Current();
    // A delivery that comes too early, or after a wipe, is neither granted nor confirmed, which
    // leaves it pending.
    if (!m_isInGameReady || device.IsWiped()) return;
    const std::string mark = kGrantedPrefix + purchase.transactionId;
    // The goods were granted by an earlier delivery, so only the confirmation is repeated, without
    // popup, toast or caller's action.
    if (device.HasKey(mark)) return ConfirmOnceSaved(purchase.transactionId);

    // The grant needs only the product's id, so a product that the store cannot describe is still
    // granted, from an otherwise default Product.
    const bool granted =
        OnPurchaseProductSuccess(FindProduct(purchase.productId).value_or(platform::Product{.id = purchase.productId}));
    if (granted) {
        // Written right after the goods are saved, with no wait between, so that both fall into
        // one commit. It must also precede ConfirmOnceSaved, whose wait has to cover the mark.
        device.SetString(mark, purchase.productId);
        ConfirmOnceSaved(purchase.transactionId);
    }
    CommonUIHelper::Instance()->OnDestroyServerLoadingPopup();
    AnswerCaller(granted);
    CommonUIHelper::Instance()->OnCreateToastMessage(granted ? "toast_message_purchased" : "purchase failed.");
    if (granted) EventDelegateManager::Instance()->IapPurchased(purchase.productId);
}

bool IAPManager::OnPurchaseProductSuccess(const platform::Product& product) {
    AdjustManager::LogEvent_Purchase(product.CurrencyCode(), static_cast<float>(product.Price()));
    // The grant is looked up before anything is applied, so a false result leaves the player's
    // goods as they were.
    const auto grant = GrantOf(product.id);
    if (!grant) return false;
    grant->Apply();
    InfoManager::Instance()->SaveAllData(true);
    return true;
}

void IAPManager::OnPurchaseFailed(const std::string&, platform::PurchaseFailureReason reason) {
    Debug::LogError("IAPManager: OnPurchaseFailed");
    const Ref<CommonUIHelper> popups = CommonUIHelper::Instance();
    popups->OnDestroyServerLoadingPopup();
    // The popup opens with empty texts, and SetFixedTexts then fills in the literal ones, with the
    // reason on a second line.
    popups->OpenCommonPopup(CommonPopupType::OneButton, "", "", "button_confirm", "", true)
        ->GetComponent<CommonPopupUIManage>()
        ->SetFixedTexts(kFailureTitle, fmt::format("{}\n{}", kFailureText, platform::ToString(reason)));
    AnswerCaller(false);
}

void IAPManager::AnswerCaller(bool succeeded) {
    // The action is copied and both fields are cleared before it runs, so an action that starts
    // another purchase can store new ones without losing them here. A purchase left over from an
    // earlier run has no action, and nothing is called.
    const Action action = succeeded ? _successAction : _failAction;
    _successAction = _failAction = nullptr;
    if (action) RunLogged(action, "Iap error");
}

}  // namespace game
