#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace game {

/// Adds without overflowing. A save may hold any number, so every saved count is changed through this.
template <std::signed_integral T>
void AddSaturating(T& value, std::type_identity_t<T> amount) {
    if (!__builtin_add_overflow(value, amount, &value)) return;
    value = amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace game
