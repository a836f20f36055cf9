/*
 * Checks what is drawn over items on the board: countdowns for bubbles, chests and resting
 * generators, and the list of ingredients a tool shows for a wanted dish. The timer test changes
 * the saved times after the board has started, so the overlays must read the records again rather
 * than keep what they were built with.
 */
#include "engine/ui/Image.h"
#include "game/board_panels/overlays/ItemSlot_ChestDescriptions.h"
#include "game/board_panels/overlays/ItemSlot_QuestAppear.h"
#include "game/board_panels/overlays/ItemSlot_RechargeDescriptions.h"
#include "tests/game/board_panels/PanelsPlayTest.h"

namespace game {
namespace {

using ItemOverlayTest = PanelsPlayTest;

TEST_F(ItemOverlayTest, TimersFollowTheSavedTimes) {
    Start({{0, kBanana}, {1, kChest}, {2, kBasket}}, [] {
        Record(0).BubbleEndTicks = In(9000);
        Record(1).ChestOpenTimeTicks = In(9000);
        Record(2).RechargeCooltimeTicks = In(9000);
    });
    // The half seconds keep the labels off a boundary while the frames run. 3723.5 seconds are 1 h
    // 2 min 3.5 s, and the bubble shows 02:03 of that.
    Record(0).BubbleEndTicks = In(3723.5);
    Record(1).ChestOpenTimeTicks = In(75.5);
    Record(2).RechargeCooltimeTicks = In(300);
    Play().RunFrames(2);

    const ItemSlot_ChestDescriptions& chest = *Board().FindItem(1)->_chestDesc;
    EXPECT_EQ(TextOf("Bubble/Text"), "02:03");
    EXPECT_EQ(chest.m_pText_NotMaxLevel->GetText(), "01 : 15");
    // 75.5 of the chest's 120 seconds are left, so about 0.37 is filled.
    EXPECT_NEAR(chest.m_pImage_FillImage->FillAmount(), 1 - 75.5 / 120, 0.01);
    EXPECT_NEAR(Board().FindItem(2)->_rechargeDesc->m_pFillImage->FillAmount(), 0.5, 0.01);

    Pass(80);
    EXPECT_TRUE(chest.m_pObject_Chest_OpenAfter->ActiveInHierarchy());
}

TEST_F(ItemOverlayTest, AToolListsAWantedDishsIngredientsAndTicksThoseInside) {
    Start({{0, kBlender}, {1, kStrawberry}});
    DragItem(1, 0);
    Board().FindItem(0)->SetCookerHint({kBlueberry, kStrawberry, kIce});
    const ItemSlot_QuestAppear& hint = *Board().FindItem(0)->_cookHintPanel;
    std::vector<bool> ticks;
    for (const Ref<Node>& tick : hint.m_pCheckList) {
        // Rows beyond the three ingredients are inactive, and their ticks are skipped.
        if (tick->Parent()->ActiveInHierarchy()) ticks.push_back(tick->ActiveSelf());
    }
    EXPECT_THAT(ticks, testing::ElementsAre(false, true, false));
}

}  // namespace
}  // namespace game
