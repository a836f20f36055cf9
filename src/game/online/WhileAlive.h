#pragma once

#include "game/core/Prelude.h"

namespace game {

/// A callback for a device service: calls the method unless its object has been destroyed in the meantime.
template <class T, class... Params>
auto WhileAlive(T* object, void (T::*method)(Params...)) {
    return [object = Ref<T>(object), method](Params... params) {
        if (object) (object.Get()->*method)(params...);
    };
}

}  // namespace game
