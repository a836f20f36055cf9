/*
 * Builds the energy popup and hands its parts to CommonEnergyChargePopup through that component's
 * fields. Two panels share the same place: one pairs an ad offer with a jewel offer, the other has
 * a jewel offer alone in the middle. Each jewel offer therefore has its own icon, amount, button
 * and price fields to fill.
 */
#include "game/board_panels/templates/PanelParts.h"

#include "engine/text/Localization.h"
#include "game/board_panels/CommonEnergyChargePopup.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/rewards/RewardAnimation.h"

namespace game {
namespace {

using kit::Tone;

// Holds references to nodes that belong to the popup's tree, so it serves for wiring during the
// build and owns nothing.
struct Offer {
    Node& icon;
    Text& amount;
    Button& button;
};

// The amount and the price start empty. The button takes the plain name, while the surrounding
// well adds "Offer" to it.
Offer AddOffer(Node& layout, const std::string& name, float x, const std::string& picture, const std::string& priceIcon,
               Tone tone) {
    Node& well = kit::Well(layout, name + "Offer", {x, 0, 380, 520});
    kit::Shine(well, "Shine", {0, 100, 330, 330}, Color::Hex(0xBFE9FF));
    Node& icon = kit::Bob(kit::Icon(well, "Energy", picture, {0, 104, 230, 230}).GetNode(), 8);
    return {icon, kit::PlainLabel(well, "Amount", "", {0, -50, 320, 90}, kit::kTitle.Sized(68)),
            kit::PriceButton(well, name, priceIcon, "", {0, 88, 320, 124, Anchor::Bottom}, tone)};
}

Offer AddJewelOffer(Node& layout, float x) {
    return AddOffer(layout, "Jewels", x, "item_energy_jar", "top_jewel", Tone::Leaf);
}

}  // namespace

void BuildEnergyPopup(Node& root) {
    constexpr int kFlights = 3;
    // Two wells 380 wide, centred at -200 and 200, reach from -390 to 390 with a gap of 20 and so
    // fit the width of 800.
    constexpr kit::Box kOffers{0, 320, 800, 520, Anchor::Bottom};
    auto& popup = root.Add<CommonEnergyChargePopup>();
    const kit::PopupFrame frame =
        kit::Popup(popup, {.titleKey = "popup_energy_title", .size = {900, 820}, .tone = Tone::Sky});
    popup._bgButton = frame.dim;
    popup._closeButton = frame.close;
    kit::Label(frame.window, "Hint", "popup_energy_desc", {0, -156, 760, 110, Anchor::Top});

    popup._adsPanel = kit::Group(frame.window, "WithAd", kOffers);
    const Offer jewels = AddJewelOffer(*popup._adsPanel, 200);
    popup._jewelEnergyIcon = jewels.icon;
    popup._jewelEnergyAmount = jewels.amount;
    popup._jewelButton = jewels.button;
    popup._jewelCostText = kit::LabelOf(jewels.button);
    const Offer ad = AddOffer(*popup._adsPanel, "Ad", -200, "item_energy_vial", "icon_ad", Tone::Sky);
    // An ad has no price, so the price label carries a fixed localized text instead.
    kit::LabelOf(ad.button).SetText(Localization::Get("popup_energy_watch"));
    popup._adEnergyIcon = ad.icon;
    popup._adEnergyAmount = ad.amount;
    popup._adButton = ad.button;

    popup._noAdsPanel = kit::Group(frame.window, "WithoutAd", kOffers);
    const Offer alone = AddJewelOffer(*popup._noAdsPanel, 0);
    popup._otherJewelEnergyIcon = alone.icon;
    popup._otherJewelEnergyAmount = alone.amount;
    popup._otherJewelButton = alone.button;
    popup._otherJewlCostText = kit::LabelOf(alone.button);

    // The flights hang on the root and not on an offer panel, so hiding either panel does not hide
    // them.
    for (int i = 0; i < kFlights; ++i) popup._rewardAnimObjects.emplace_back(kit::Flight(root, "Flight"));
}

}  // namespace game
