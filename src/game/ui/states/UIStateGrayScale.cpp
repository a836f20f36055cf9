/*
 * Sets the graphic's grey to effectFactor in Disable and back to 0 in other states.
 */
#include "game/ui/states/UIStateGrayScale.h"

#include "engine/ui/Graphic.h"

namespace game {

void UIStateGrayScale::ChangeState(eStateList State) {
    if (const auto graphic = GetComponent<Graphic>()) graphic->SetGrey(State == eStateList::Disable ? effectFactor : 0);
}

}  // namespace game
