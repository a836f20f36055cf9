#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/player/enums/ShopItemType.h"

namespace game {

/// A product cell of a NormalItemSet.
class NormalItemContent : public Component {
public:
    /// Only the daily deals, the magic cards and the chests have a red dot.
    static bool HasRedDot(ShopItemType section);
    void RefreshRedDot();

    ShopItemType m_eShopItemType = ShopItemType::Jewel;
    Ref<Node> redDot;
};

}  // namespace game
