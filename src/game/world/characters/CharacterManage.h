#pragma once

#include "game/core/Prelude.h"

namespace game {

/// A guest who is placed in the world, with a mark that shows the item wanted.
class CharacterManage : public Component {
public:
    /// The mark; its descendant "NeedItem" is the item's image.
    Ref<Node> m_pNeedItem;

    void CharacterActive(bool IsActive) { GetNode().SetActive(IsActive); }
    void SetNeedItem(int nItemIndex);

protected:
    void Start() override { GetNode().SetPosition({Vec2(GetNode().Position()), 0}); }
};

}  // namespace game
