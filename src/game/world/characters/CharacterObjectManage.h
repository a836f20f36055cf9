#pragma once

#include <vector>

#include "game/core/Prelude.h"

namespace game {

class DataStack_InGame;

/// Shows those of its children, the placed guests, who have an order open. Child n stands for guest n, and appears
/// only once housing quest n is done.
class CharacterObjectManage : public Component {
public:
    /// The guests' marks, in child order.
    std::vector<Ref<Node>> m_pNeedItemList;

    void Init();
    void UpdateCharacterActive(const Shared<DataStack_InGame>& pData);
    /// Goes to the board.
    void OnButton_NeedItem();

private:
    /// By number, from 1.
    OrderedMap<int, Ref<Node>> m_pCharacterTable;
    Shared<DataStack_InGame> m_pData;
};

}  // namespace game
