/*
 * Turns a click into onClick, provided the control accepts input then.
 */
#include "engine/ui/controls/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (AcceptsInput()) onClick.Raise();
}

}  // namespace engine
