#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/player/enums/ShopItemType.h"

namespace game {

class NormalItemContent;

/// A section of any type that only keeps its products' red dots. The shop screen has none at present.
class NormalItemSet : public Component {
public:
    void RefreshRedDot();

    ShopItemType m_eCurrentType = ShopItemType::Jewel;
    std::vector<Ref<NormalItemContent>> _products;
};

}  // namespace game
