#pragma once

#include <string>
#include <string_view>

namespace game {

template <class E>
struct NamedValue {
    E value;
    std::string_view name;
};

/// Specialised, as an array of NamedValue in ascending order, for each enumeration that is read or written by name.
template <class E>
inline constexpr auto kEnumNames = nullptr;

/// The number, for a value without a name.
template <class E>
std::string EnumName(E value) {
    for (const NamedValue<E>& entry : kEnumNames<E>) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

}  // namespace game
