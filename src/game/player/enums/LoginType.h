#pragma once

namespace game {

/// How the player signs in. The numbers are saved.
enum class LoginType : int {
    None = 0,
    Android = 1,
    Android_inIOS = 2,
    IOS_inAndroid = 3,
    IOS_inIOS = 4,
    Guest = 5,
};

}  // namespace game
