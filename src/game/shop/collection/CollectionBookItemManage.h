#pragma once

#include "game/core/Prelude.h"
#include "game/core/RewardType.h"
#include "game/core/transformer/Transformer_Bazier4.h"
#include "game/core/transformer/Transformer_Timer.h"

namespace game {

class CollectionBookManage;

/// One item in the collection book: a question mark until it is found, then a gift, and once that is opened its
/// picture.
class CollectionBookItemManage : public Component {
public:
    void Init(int item, CollectionBookManage& book, bool found);
    /// Opens the gift, or else the item's information.
    void OnButton_ItemImage(int item);
    /// Redraws the cell after its claim.
    void UpdateItem();
    void OnDone_RewardAnimation(const TransformerEvent& eventValue);
    /// Drops the running flights and makes the cell usable again.
    void AllTimerReset();

    Ref<Node> m_pObject_ItemImage, m_pObject_Effect, m_pObject_Button;
    /// The icons of the top strip's counters, to which rewards fly.
    Ref<Node> m_pUI_Energy, m_pUI_Gold, m_pUI_Jewel;
    Ref<Node> m_pFrontArea;
    Ref<Node> _ingameIcon;

protected:
    void Update() override;

private:
    void ShowItem(bool found);
    void StartFlights();
    /// Replaces `icon` with a new one that lies on the cell's picture.
    Node& MakeFlyingIcon(Ref<Node>& icon, RewardType type);
    void EndFlights();

    Shared<Transformer_Bazier4> m_pTimer_Energy = MakeShared<Transformer_Bazier4>(Vec3(0));
    Shared<Transformer_Bazier4> m_pTimer_Gold = MakeShared<Transformer_Bazier4>(Vec3(0));
    Shared<Transformer_Bazier4> m_pTimer_Jewel = MakeShared<Transformer_Bazier4>(Vec3(0));
    Shared<Transformer_Timer> m_pTimer = MakeShared<Transformer_Timer>();
    Ref<Node> m_pEnergyIcon, m_pGoldIcon, m_pJewelIcon, _cookBoostIcon;
    Ref<CollectionBookManage> m_pCollectionBookManage;
    int m_nItemIndex = 0;
};

}  // namespace game
