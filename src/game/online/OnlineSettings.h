#pragma once

/// The names and addresses under which this build is known to the outside services. None of them is a secret.
namespace game::OnlineSettings {

inline constexpr const char* kSupportMailbox = "support@quindlebrook.example";
inline constexpr const char* kRewardedAdUnitId = "0c0ffee0ca7cafe0";
inline constexpr const char* kAttributionAppToken = "quindlebrook";

}  // namespace game::OnlineSettings
