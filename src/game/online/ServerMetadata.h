#pragma once

namespace game {

struct ServerMetadataKey {
    static constexpr const char* ads_daily_reset = "ads_daily_reset";
    static constexpr const char* apple_review_iap = "apple_review_iap";
};

/// The live switches that come from the backend instead of the tables.
class ServerMetadata {
public:
    /// Asks for the switches. The answer also runs the player's daily reset.
    static void Init();

    /// True: the ad counters clear at each new day. False: each clears an hour after its first use.
    static inline bool ShouldUseDailyAdsReset = false;
};

}  // namespace game
