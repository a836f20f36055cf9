/*
 * Moves the icon of a reward panel to the gold or level icon of the top bar. The public start call
 * lifts the image out of its panel and builds three transformers of equal length, for position,
 * size and scale. Update then advances them together and copies their values to the image. The end
 * of the position curve closes the flight: image and panel are destroyed, the card is told to go,
 * and the currency display is refreshed.
 */
#include "game/orders/Quest_QuestRewardManage.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDelegateManager.h"
#include "game/data/GameDefine.h"
#include "game/orders/Quest_QuestLargeManage.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/ui/kit/Style.h"

namespace game {
namespace {

constexpr float kStartScale = 0.5f, kPeakScale = 1.5f;
constexpr float kShortestDirection = 0.00001f;
constexpr int kAboveHud = kit::Order::Hud + 1;

}  // namespace

void Quest_QuestRewardManage::SetItemImageCenterPosition_Bazier_ForQuest(Ref<Quest_QuestLargeManage> card,
                                                                         bool isGold) {
    const Shared<DataStack_InGame> scene = DataStack_InGame::Current();
    if (m_pItemText) m_pItemText->GetNode().SetActive(false);
    m_pItemObject = m_pItemImage->GetNode();
    // The node gets its new parent before StartPath and StartResizing run, because they read its
    // position and size as the start values.
    m_pItemObject->SetParent(scene->TopLayer_ForQuest);
    m_pItemObject->Add<Canvas>(kAboveHud);

    const UI_TopManage& top = *scene->TopManage;
    StartPath(isGold ? top.GetGoldIconPosition() : top.GetLevelIconPosition(), std::move(card));
    StartResizing(isGold ? top.GetGoldIconSize() : top.GetLevelIconSize());
}

void Quest_QuestRewardManage::StartPath(Vec3 end, Ref<Quest_QuestLargeManage> card) {
    const Vec3 start = m_pItemObject->Position();
    const Vec3 sum = start + end;
    // Both ends are shifted by the same vector along their sum. With start (0, 4, 0) and end (6,
    // 4, 0) the sum is (6, 8, 0), so the direction is (0.6, 0.8, 0). A sum of nearly zero has no
    // direction to normalize, and the path then stays unbent.
    const Vec3 bend =
        glm::length(sum) < kShortestDirection ? Vec3(0) : glm::normalize(sum) * GameDefine::m_fCreateItem_vCrossValue;

    m_pTimer_Bazier4 = MakeShared<Transformer_Bazier4>(start);
    m_pTimer_Bazier4->AddEvent(TransformerEvent_Vector3(0, start + bend));
    m_pTimer_Bazier4->AddEvent(TransformerEvent_Vector3(0, end + bend));
    // The std::any holds exactly a Ref<Quest_QuestLargeManage>; the any_cast on landing must name
    // the same type or it throws.
    m_pTimer_Bazier4->AddEvent(TransformerEvent_Vector3(GameDefine::m_fQuestItem_MoveTime, end, std::any(card)));
    m_pTimer_Bazier4->SetCallback(nullptr, std::bind_front(&Quest_QuestRewardManage::OnDone_Timer_Move_ForQuest, this));
    m_pTimer_Bazier4->OnPlay();
}

void Quest_QuestRewardManage::StartResizing(Vec2 endSize) {
    const double seconds = GameDefine::m_fQuestItem_MoveTime;
    m_pTimer_Vector2 = MakeShared<Transformer_Vector2>(m_pItemObject->Size());
    m_pTimer_Vector2->AddEvent(TransformerEvent_Vector2(seconds, endSize));
    m_pTimer_Vector2->OnPlay();

    // The scale goes from 0.5 to 1.5 at half time and back to 1, so the icon lands at exactly
    // endSize.
    m_pTimer_Scale = MakeShared<Transformer_Scalar>(kStartScale);
    m_pTimer_Scale->AddEvent(TransformerEvent_Scalar(seconds / 2, kPeakScale));
    m_pTimer_Scale->AddEvent(TransformerEvent_Scalar(seconds, 1));
    m_pTimer_Scale->OnPlay();
}

void Quest_QuestRewardManage::Update() {
    // The node is empty until the flight starts, and so are the timers, so it must be tested
    // first.
    if (!m_pItemObject || !m_pTimer_Bazier4->IsPlaying()) return;
    const double seconds = Time::DeltaTime();
    m_pTimer_Vector2->Update(seconds);
    m_pTimer_Scale->Update(seconds);
    m_pTimer_Bazier4->Update(seconds);
    m_pItemObject->SetSize(m_pTimer_Vector2->GetCurVector2())
        .SetLocalScale(m_pTimer_Scale->GetCurScalar())
        .SetPosition(m_pTimer_Bazier4->GetCurVector3());
}

void Quest_QuestRewardManage::OnDone_Timer_Move_ForQuest(const TransformerEvent& eventValue) {
    // The image no longer hangs under the panel, so destroying the panel alone would leave it on
    // the top layer.
    m_pItemObject->Destroy();
    GetNode().Destroy();
    std::any_cast<Ref<Quest_QuestLargeManage>>(eventValue.Parameter)->DestroyQuestLarge();
    EventDelegateManager::Instance()->RefreshCurrency();
}

}  // namespace game
