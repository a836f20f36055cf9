#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

/// A control that is tapped: `button->onClick.Set(this, &Popup::OnClose)`.
class Button final : public Selectable, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& event) override;

    Signal<> onClick;
};

}  // namespace engine
