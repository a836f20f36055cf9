#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/transformer/Transformer_Bazier4.h"
#include "game/core/transformer/Transformer_Scalar.h"
#include "game/core/transformer/Transformer_Vector2.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

class Quest_QuestLargeManage;

/// Flies the icon of an order's gold or experience panel to the top bar. It runs on a copy of the panel, which it
/// destroys on landing.
class Quest_QuestRewardManage : public UI_MonoBehaviour {
public:
    void SetItemImageCenterPosition_Bazier_ForQuest(Ref<Quest_QuestLargeManage> card, bool isGold);
    /// The key frame carries the card.
    void OnDone_Timer_Move_ForQuest(const TransformerEvent& eventValue);

    Ref<Image> m_pItemImage;
    Ref<Text> m_pItemText;

protected:
    void Update() override;

private:
    void StartPath(Vec3 end, Ref<Quest_QuestLargeManage> card);
    void StartResizing(Vec2 endSize);

    /// Empty until the flight starts.
    Ref<Node> m_pItemObject;
    Shared<Transformer_Bazier4> m_pTimer_Bazier4;
    Shared<Transformer_Vector2> m_pTimer_Vector2;
    Shared<Transformer_Scalar> m_pTimer_Scale;
};

}  // namespace game
