/*
 * Builds the popups in which a service asks the player to agree or refuse. Each public function
 * hands a title, a size and a fill callback to MakeSheet, which creates a new root with the popup
 * frame and a ServiceSheet on it. The callback then places the widgets and stores the buttons in
 * the sheet. The caller gets that component back, with its accept and decline buttons set but no
 * click handlers bound here.
 */
#include "game/online/templates/SheetTemplates.h"

#include "game/online/sheets/ServiceSheet.h"
#include "game/online/templates/ProviderWidgets.h"
#include "game/ui/kit/Kit.h"
#include "platform/commerce/AppStore.h"

namespace game {
namespace {

using namespace kit;

/// Above the waiting popup, which is up while the store asks.
constexpr int kSheetOrder = Order::ServerWait + 50;

// The options come by value because tone and order are overwritten here, whatever the caller
// passed. The component is added before `fill` runs, so `fill` can write into it. The builders'
// callbacks capture their arguments by reference, so `fill` must run before this call returns and
// must not be kept.
ServiceSheet& MakeSheet(const std::string& name, PopupOptions options,
                        const std::function<void(ServiceSheet&, const PopupFrame&)>& fill) {
    options.tone = Tone::Sky;
    options.order = kSheetOrder;
    Node& root = Node::Build(name, [&](Node& node) {
        const PopupFrame frame = Popup(node, options);
        fill(node.Add<ServiceSheet>(), frame);
    });
    root.DontDestroyOnLoad();
    return *root.GetComponent<ServiceSheet>();
}

// Both buttons are 360 wide and centred 195 to either side, so they cover -375 to -15 and 15 to
// 375. That leaves a gap of 30 and fits the 900 wide windows of both callers.
void AddChoice(ServiceSheet& sheet, Node& window, const std::string& acceptKey) {
    sheet.decline = TextButton(window, "Cancel", "button_cancel", {-195, 120, 360, 120, Anchor::Bottom}, Tone::Cream);
    sheet.accept = TextButton(window, "Accept", acceptKey, {195, 120, 360, 120, Anchor::Bottom});
}

}  // namespace

ServiceSheet& MakeSignInSheet(PlatformType provider) {
    return MakeSheet("SignInSheet", {.titleKey = "sheet_account_title", .size = {900, 800}, .closeButton = false},
                     [&](ServiceSheet& sheet, const PopupFrame& frame) {
                         Node& card = Well(frame.window, "Account", {0, 180, 780, 180});
                         Icon(card, "Icon", ProviderIcon(provider), {100, 0, 128, 128, Anchor::Left});
                         // PlainLabel takes finished text, whereas Label takes a localization key.
                         // The provider's name is therefore looked up first and then put into the
                         // translated sentence.
                         PlainLabel(
                             card, "Name",
                             Localization::Format("sheet_account_name", Localization::Get(ProviderNameKey(provider))),
                             Fill(190, 20, 30, 20), kBody.Aligned(Anchor::Left));
                         Label(frame.window, "Note", "sheet_account_note", {0, -60, 780, 250}, kBody.Sized(36));
                         AddChoice(sheet, frame.window, "sheet_account_continue");
                     });
}

ServiceSheet& MakeStoreSheet(const platform::Product& product) {
    return MakeSheet("StoreSheet", {.titleKey = "sheet_store_title", .size = {900, 780}, .closeButton = false},
                     [&](ServiceSheet& sheet, const PopupFrame& frame) {
                         Node& card = Well(frame.window, "Product", {0, 150, 780, 220});
                         Icon(card, "Icon", "icon_shop", {110, 0, 150, 150, Anchor::Left});
                         PlainLabel(card, "Name", product.title, Fill(210, 20, 30, 100),
                                    kHeading.Aligned(Anchor::Left));
                         // The insets split the 220 high card without overlap: the name gets 220 -
                         // 20 - 100 = 100, the price 220 - 120 - 30 = 70.
                         PlainLabel(card, "Price", product.PriceText(), Fill(210, 120, 30, 30),
                                    kBody.Sized(44).Tinted(kLatte).Aligned(Anchor::Left));
                         Label(frame.window, "Note", "sheet_store_note", {0, -80, 780, 200});
                         AddChoice(sheet, frame.window, "sheet_store_buy");
                     });
}

ServiceSheet& MakeAdSheet() {
    return MakeSheet(
        "AdSheet", {.titleKey = "sheet_ad_title", .size = {900, 1120}},
        [](ServiceSheet& sheet, const PopupFrame& frame) {
            Bob(Icon(frame.window, "Picture", "ad_picture", {0, 170, 640, 520}).GetNode(), 8);
            Label(frame.window, "Note", "sheet_ad_note", {0, -230, 780, 220}, kBody.Sized(36));
            const GaugeParts gauge = Gauge(frame.window, "Countdown", {0, 120, 640, 80, Anchor::Bottom}, Tone::Sky);
            sheet.countdown = gauge.node;
            sheet.countdownFill = gauge.fill;
            sheet.countdownText = gauge.label;
            // The button has the same position as the countdown gauge, so only one of the two can
            // be shown at a time without covering the other.
            sheet.accept = TextButton(frame.window, "Accept", "sheet_ad_collect", {0, 120, 520, 120, Anchor::Bottom});
            // This sheet keeps the frame's close button, which the other two switch off, and
            // closing it counts as declining.
            sheet.decline = frame.close;
        });
}

}  // namespace game
