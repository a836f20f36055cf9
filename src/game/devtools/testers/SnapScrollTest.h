#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game::devtools {

/// Scrolls a row to the entry whose index was typed.
class SnapScrollTest : public Component {
public:
    /// Throws for a text that is no entry's index.
    void SnapTo();

    Ref<InputField> _input;
    std::vector<Ref<Node>> _items;
    Ref<ScrollRect> _scrollView;
};

}  // namespace game::devtools
