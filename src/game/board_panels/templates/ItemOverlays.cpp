/*
 * Builds the marks that an item on the board can wear: chest, cooldown, cooking and bubble states,
 * and the hint with a recipe's ingredients. AddItemOverlays creates each as a hidden group below
 * the same parent and stores its component in a field of the item, which shows it when needed. The
 * small helpers supply the shared pieces, namely a dial in the corner and a countdown at the foot.
 * Some parts are stored in fields, while others can be reached only by their node names, so those
 * names matter.
 */
#include "game/board_panels/templates/ItemOverlays.h"

#include <algorithm>

#include "game/board/Item.h"
#include "game/board/templates/BoardTemplates.h"
#include "game/board_panels/overlays/ItemSlot_BubbleDescriptions.h"
#include "game/board_panels/overlays/ItemSlot_ChestDescriptions.h"
#include "game/board_panels/overlays/ItemSlot_CookDescriptions.h"
#include "game/board_panels/overlays/ItemSlot_QuestAppear.h"
#include "game/board_panels/overlays/ItemSlot_RechargeDescriptions.h"
#include "game/board_panels/overlays/ItemSlot_SelfRechargeDescriptions.h"
#include "game/data/Metadata.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/StripedGauge.h"
#include "game/ui/states/UI_State_Active.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

/// The upper left corner; the other three belong to the view's own marks.
constexpr kit::Box kBadge{-44, 44, 48, 48};
// The line on which countdowns and the cooking gauge are centred, below the middle of the cell.
constexpr float kFootY = -50;

// The group is switched off before the component is added, so an overlay begins life hidden.
template <class Overlay>
Overlay& AddOverlay(Node& parent, std::string name) {
    return kit::Group(parent, std::move(name)).SetActive(false).Add<Overlay>();
}

struct Dial {
    Image& face;
    Image& fill;
};

// The disc is inset by 8 in a face of 48, which leaves 32 across, and it starts empty and fills
// clockwise. The hands are added after it so that they stay visible over the filled part.
Dial AddDial(Node& parent) {
    Image& face = kit::Icon(parent, "Dial", "panel_dial", kBadge);
    Image& fill =
        kit::Picture(face.GetNode(), "Fill", "kit_disc", kit::Fill(8), kit::kSky).SetFill(FillFrom::Clockwise, 0);
    kit::Icon(face.GetNode(), "Hands", "panel_dial_hands", kit::Fill());
    return {face, fill};
}

/// Right of the top level's star.
constexpr float kCountdownX = 18;

void AddCountdownTag(Node& parent) {
    kit::Picture(parent, "Tag", "order_count_tag", {kCountdownX, kFootY - 1, 104, 36});
}

// The text is 92 wide inside a tag of 104, so 6 is left on each side. Wrapping is off, as a second
// line would fall outside the tag.
Text& AddCountdown(Node& parent, std::string name) {
    return kit::PlainLabel(parent, std::move(name), "", {kCountdownX, kFootY, 92, 42},
                           kit::kBody.Sized(30).Tinted(kit::kCream))
        .SetWrap(false);
}

ItemSlot_ChestDescriptions& AddChestOverlay(Node& parent) {
    auto& chest = AddOverlay<ItemSlot_ChestDescriptions>(parent, "Chest");
    Node& root = chest.GetNode();
    chest.m_pObject_Chest_Idle = kit::Icon(root, "Closed", "icon_lock", kBadge).GetNode();

    Node& opening = kit::Group(root, "Opening");
    chest.m_pObject_Chest_OpenBefore = opening;
    chest.m_pImage_FillImage = AddDial(opening).fill;
    AddCountdownTag(opening);
    // Both countdowns occupy the same box on one tag, so text in both at once would overprint.
    chest.m_pText_NotMaxLevel = AddCountdown(opening, "Countdown");
    chest.m_pText_MaxLevel = AddCountdown(opening, "CountdownBesideStar");

    chest.m_pObject_Chest_OpenAfter =
        kit::Pulse(kit::Picture(root, "Open", "fx_spark", kBadge, kit::kHoney).GetNode(), 0.25f);
    return chest;
}

ItemSlot_BubbleDescriptions& AddBubbleOverlay(Node& parent) {
    auto& bubble = AddOverlay<ItemSlot_BubbleDescriptions>(parent, "Bubble");
    kit::Pulse(kit::Icon(bubble.GetNode(), "Film", "bubble", {0, 0, 138, 138}).GetNode(), 0.04f, 1.8f);
    // Nothing is assigned to a field here; the countdown is left to be found under the node name
    // Text.
    AddCountdownTag(bubble.GetNode());
    AddCountdown(bubble.GetNode(), "Text");
    return bubble;
}

// The idle, ready and complete looks differ only in disc and mark. AddItemOverlays looks up Badge
// by name to make the last one pulse.
ItemSlot_CookDescriptions& AddCookOverlay(Node& parent, std::string name, const std::string& disc,
                                          const std::string& mark) {
    auto& cook = AddOverlay<ItemSlot_CookDescriptions>(parent, std::move(name));
    Node& badge = kit::Icon(cook.GetNode(), "Badge", disc, kBadge).GetNode();
    kit::Icon(badge, "Arrow", mark, {0, 2, 34, 34});
    return cook;
}

ItemSlot_CookDescriptions& AddCookingOverlay(Node& parent) {
    auto& cook = AddOverlay<ItemSlot_CookDescriptions>(parent, "Cooking");
    Node& badge = kit::Icon(cook.GetNode(), "Badge", "panel_dial", kBadge).GetNode();
    // The same picture twice: the pale copy lies 2 lower and is drawn first, so it serves as a
    // shadow for the coloured one.
    kit::Picture(badge, "ArrowBG", "panel_turning", {0, -2, 36, 36}, kit::kBiscuit);
    kit::Picture(badge, "Arrow", "panel_turning", {0, 0, 36, 36}, kit::kBerry);
    kit::StripedGauge(cook.GetNode(), "ProgressBar", {0, kFootY, 116, 28});
    return cook;
}

// Gives the number of places the hint needs for any recipe. Without recipes it is 0, and the hint
// is built with no places.
int LongestRecipe() {
    size_t longest = 0;
    for (const auto& [dish, ingredients] : Metadata::IngameCooker.ingredientsByResultItemIdx)
        longest = std::max(longest, ingredients.size());
    return static_cast<int>(longest);
}

ItemSlot_QuestAppear& AddIngredientHint(Node& parent) {
    constexpr float kPlace = 50, kHeight = 70;
    auto& hint = AddOverlay<ItemSlot_QuestAppear>(parent, "IngredientHint");
    RaiseAboveCells(hint.GetNode());
    // The width starts at 0 and follows the visible icons: three of them give 3 * 50 + 20 = 170.
    // The height stays at 70.
    Node& bubble = kit::Group(hint.GetNode(), "Bubble", {0, 78, 0, kHeight});
    bubble.Add<HorizontalLayoutGroup>(0, Anchor::Center, Padding{10, 0, 10, 4});
    bubble.Add<ContentSizeFitter>(Fit::Width);
    Node& sheet = kit::Picture(bubble, "Sheet", "panel_hint", kit::Fill()).GetNode();
    // The sheet fills the bubble as its background. If it took part in the layout, it would be
    // given a place beside the icons.
    sheet.Add<LayoutElement>().SetIgnoreLayout();
    kit::Picture(sheet, "Tail", "panel_hint_tail", {0, -3, 28, 18, Anchor::Bottom});

    hint.m_pUI_Group = bubble.Add<UI_State_Group>();
    const int places = LongestRecipe();
    for (int place = 0; place < places; ++place) {
        Image& image = kit::Icon(bubble, "Ingredient", "", kit::Sized(kPlace, kPlace));
        hint.m_pItemList.emplace_back(image);
        hint.m_pCheckList.emplace_back(kit::Icon(image.GetNode(), "Tick", "icon_check", {12, -14, 34, 34}).GetNode());
        // State number last shows the places from 0 up to last, so the index is the ingredient
        // count minus one. With four places, place 2 gets false, false, true, true: it is hidden
        // in states 0 and 1 and shown in 2 and 3.
        auto& looks = hint.m_pUI_Group->Drive<UI_State_Active>(image.GetNode());
        for (int last = 0; last < places; ++last) looks.UI_Active.push_back({IndexState(last), place <= last});
    }
    return hint;
}

}  // namespace

void AddItemOverlays(Item& item, Node& parent) {
    item._chestDesc = AddChestOverlay(parent);

    item._rechargeDesc = AddOverlay<ItemSlot_RechargeDescriptions>(parent, "CoolDown");
    // This overlay keeps both the face and the fill of its dial, whereas the next one keeps only
    // the fill.
    const Dial dial = AddDial(item._rechargeDesc->GetNode());
    item._rechargeDesc->m_pFillImageBG = dial.face;
    item._rechargeDesc->m_pFillImage = dial.fill;
    item._selfRechargeDesc = AddOverlay<ItemSlot_SelfRechargeDescriptions>(parent, "SelfCoolDown");
    item._selfRechargeDesc->m_pFillImage = AddDial(item._selfRechargeDesc->GetNode()).fill;

    item._cookIdleDesc = AddCookOverlay(parent, "CookIdle", "kit_round_cream", "panel_pot");
    item._cookReadyDesc = AddCookOverlay(parent, "CookReady", "kit_round_honey", "panel_pot");
    item._cookingDesc = AddCookingOverlay(parent);
    item._cookCompleteDesc = AddCookOverlay(parent, "CookComplete", "kit_round_leaf", "panel_cloche");
    kit::Pulse(*item._cookCompleteDesc->GetNode().Find("Badge"), 0.22f, 0.8f);

    item._bubbleDesc = AddBubbleOverlay(parent);
    item._cookHintPanel = AddIngredientHint(parent);
}

}  // namespace game
