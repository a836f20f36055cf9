#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The base of the components that decide what a canvas shows and what a touch hits. They name their role, so that
/// a walk over the tree finds them without casts.
class CanvasElement : public Component {
public:
    enum class Role { Canvas, Raycaster, Group, Mask, CutOutFilter, Control, Graphic };

    Role GetRole() const { return role_; }
    CanvasElement* AsCanvasElement() final { return this; }

protected:
    explicit CanvasElement(Role role) : role_(role) {}

private:
    Role role_;
};

}  // namespace engine
