#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

class JewelItem;

/// The jewel section. Each position shows its double offer until that is bought, and the plain pack from then on.
class JewelPanel : public Component {
public:
    /// Cells without a product are hidden.
    void Init();
    void Refresh() { Init(); }

    std::vector<Ref<JewelItem>> _items;
};

}  // namespace game
