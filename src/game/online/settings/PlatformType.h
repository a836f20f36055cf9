#pragma once

namespace game {

/// An identity provider that an account can be linked to.
enum class PlatformType : int { Google = 0, Apple = 1 };

}  // namespace game
