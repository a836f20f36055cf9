#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// A row of the all-products popup. Its own node is the button.
class AllIapItem : public Component {
public:
    /// Hides the row for an unknown product.
    void Init();
    void Purchase();

    std::string _productId;
    Ref<Text> _name, _price;

private:
    Ref<Button> _purchaseButton;
};

}  // namespace game
