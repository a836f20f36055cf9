/*
 * Checks how a UI_State_Group passes a state on to the nodes it drives. The tests attach rules or
 * state components to an image node, call ChangeState and read the node back straight away, with
 * no frame run in between, so a state has to take effect at once. The last test changes no state
 * and looks at how the group gathers nodes.
 */
#include "engine/text/Localization.h"
#include "game/core/text/MaterialPresetHelper.h"
#include "game/ui/states/UIStateGrayScale.h"
#include "game/ui/states/UI_State_Color.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/ui/states/UI_State_Material.h"
#include "game/ui/states/UI_State_Shadow.h"
#include "tests/support/CanvasTest.h"

namespace game {
namespace {

using enum eStateList;

constexpr Color kRed = Color::Hex(0xFF0000), kBlue = Color::Hex(0x0000FF);

class UiStateTest : public CanvasTest {
protected:
    UI_State_Group& group_ = canvas_.Add<UI_State_Group>();
    Node& node_ = canvas_.AddChild("Part");
    Image& image_ = node_.Add<Image>();
};

TEST_F(UiStateTest, TheFirstEntryAppliesAndAStateWithoutOneChangesNothing) {
    // Select has two colours, and red, the first, must win. Disable has none, so the image is
    // still red after the second change.
    group_.HideOnlyIn(node_, {Disable}).Colors(node_, {{Select, kRed}, {Select, kBlue}});
    group_.ChangeState(Select);
    group_.ChangeState(Disable);
    EXPECT_FALSE(node_.ActiveSelf());
    EXPECT_EQ(image_.GetColor(), kRed);
    EXPECT_EQ(group_.GetCurrentState(), Disable);
}

TEST_F(UiStateTest, ItReachesInactiveNodesAndAppliesAnUnchangedStateAgain) {
    // The position is keyed by IndexState(19) and reached through IndeX_19, so both must be the
    // same state.
    group_.ShowOnlyIn(node_, {IndeX_19}).Positions(node_, {{IndexState(19), {12, -30}}});
    group_.ChangeState(Index_102);
    EXPECT_FALSE(node_.ActiveSelf());
    group_.ChangeState(IndeX_19);
    // Undoes by hand what the state had set, so a ChangeState that returned early for an unchanged
    // state would fail here.
    node_.SetActive(false).SetAnchoredPosition({});
    group_.ChangeState(IndeX_19);
    EXPECT_TRUE(node_.ActiveSelf());
    EXPECT_EQ(node_.AnchoredPosition(), Vec2(12, -30));
}

TEST_F(UiStateTest, OnlyDisableIsGreyAndAMissingEffectIsSkipped) {
    group_.Drive<UIStateGrayScale>(node_).effectFactor = 0.6f;
    group_.Drive<UI_State_Shadow>(node_).UI_Shadow = {{Disable, kRed}};
    group_.ChangeState(Disable);
    EXPECT_EQ(image_.Grey(), 0.6f);
    group_.ChangeState(Complete);
    EXPECT_EQ(image_.Grey(), 0);
}

TEST_F(UiStateTest, InThaiATextGetsTheThaiMaterialOfTheSamePreset) {
    const auto brown = FontMaterial::Outline("Brown");
    Text& text = node_.Add<Text>();
    // The first Select entry holds nothing and doesn't count as a match; the second supplies both
    // the font material and the grey of 0.5.
    group_.Drive<UI_State_Material>(node_).Material = {{Select, std::nullopt}, {Select, UIMaterial{brown, 0.5f}}};
    group_.ChangeState(Select);
    EXPECT_EQ(text.GetMaterial().name, brown->name);
    EXPECT_EQ(image_.Grey(), 0.5f);

    Localization::SetLanguage("Thai");
    group_.ChangeState(Select);
    EXPECT_NE(text.GetMaterial().name, brown->name);
    EXPECT_EQ(text.GetMaterial().name, MaterialPresetHelper::GetPresetMaterial(TMPMaterialPreset::Brown)->name);
}

TEST_F(UiStateTest, CollectingListsEachActiveNodeOnce) {
    node_.Add<UI_State_Color>();
    node_.Add<UIStateGrayScale>();
    canvas_.AddChild("Hidden").SetActive(false).Add<UI_State_Color>();
    group_.GetStateObject();
    EXPECT_THAT(group_.m_pStateGameObject, testing::ElementsAre(Ref<Node>(node_)));
}

}  // namespace
}  // namespace game
