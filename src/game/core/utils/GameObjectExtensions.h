#pragma once

#include "game/core/Prelude.h"

namespace game::GameObjectExtensions {

/// Sets the object's own flag only when that differs from its state in the hierarchy; so it does not switch off an
/// object that a hidden parent already hides.
inline void SafeSetActive(Ref<Node> go, bool active) {
    if (go->ActiveInHierarchy() != active) go->SetActive(active);
}

}  // namespace game::GameObjectExtensions
