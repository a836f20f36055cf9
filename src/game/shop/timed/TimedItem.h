#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// What the cells of all timed sections share: a slot that gives one item a limited number of times in a period.
class TimedItem : public Component {
public:
    /// Slots count from 1. May run any number of times; a tap still acts once.
    virtual void Init(int slot) = 0;
    virtual void Refresh() = 0;
    void ShowInfoPopup(int itemIndex);

    Ref<Image> _itemImg;
    Ref<Node> _redDot;
    Ref<Button> _infoButton, _claimButton;
    /// The button's words while it shows no price.
    Ref<Text> _textOnly;

protected:
    /// Remembers the item, draws it and binds the information button.
    void SetItem(int itemIndex);
    void FlyItemToBoard(Action onLanded = {});

    int _slot = 0;
    int _itemIndex = -1;
};

}  // namespace game
