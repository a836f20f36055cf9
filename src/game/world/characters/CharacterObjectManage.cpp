/*
 * Init numbers the children from 1 and must run before the other two methods, which use its table
 * and data stack. UpdateCharacterActive then rebuilds what is visible from the remaining orders.
 */
#include "game/world/characters/CharacterObjectManage.h"

#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/ui/DataStack_InGame.h"
#include "game/world/characters/CharacterManage.h"

namespace game {

void CharacterObjectManage::Init() {
    m_pData = DataStack_InGame::Current();
    for (int i = 0; i < GetNode().ChildCount(); ++i) m_pCharacterTable.Set(i + 1, GetNode().Child(i));
}

void CharacterObjectManage::UpdateCharacterActive(const Shared<DataStack_InGame>& /*pData*/) {
    // Hiding everything first removes the guests whose orders have gone; the loop below only ever
    // shows.
    for (const auto& [number, guest] : m_pCharacterTable) guest->SetActive(false);
    for (const auto& mark : m_pNeedItemList) mark->SetActive(false);

    const int housingQuest = InfoManager::Instance()->OutGameQuest->GetCurrentQuestIndex();
    for (const int index : InfoManager::Instance()->Quest->GetQuestDataItem()->RemainQuest) {
        const auto order = Metadata::IngameQuest.GetInfo(index);
        // While housing quest 4 is current, guests 1 to 3 can appear and guest 4 is passed over.
        if (!order || order->guest_idx >= housingQuest || !m_pCharacterTable.Contains(order->guest_idx)) continue;

        Node& guest = m_pCharacterTable.At(order->guest_idx)->SetActive(true);
        // The list counts from 0, so guest 3 has the mark at position 2; at() throws if the list
        // is too short.
        m_pNeedItemList.at(order->guest_idx - 1)->SetActive(true);
        if (!order->need_item.empty()) guest.GetComponent<CharacterManage>()->SetNeedItem(order->need_item.front());
    }
}

void CharacterObjectManage::OnButton_NeedItem() {
    m_pData->ChangeGameView(true);
}

}  // namespace game
