#pragma once

#include "game/shop/timed/TimedItem.h"

namespace game {

class UI_State_Color;
class UI_State_Group;

/// A daily gift, claimed for nothing or for an ad. One that costs an ad is free when no ad was ready at Init.
class DailyFreeItem : public TimedItem {
public:
    void Init(int slot) override;
    void Refresh() override;
    void ClaimForFree();
    void ClaimForAd();
    Vec3 GetClaimButtonPos() const;
    /// Whether this is the gift that the shop's tutorial has the player claim, and it is still to be had.
    bool OffersTutorialGift() const;

    Ref<UI_State_Group> _normalGroup;
    Ref<Text> _remainBuyCountText;
    Ref<UI_State_Color> _remainTextState;

private:
    int RemainingClaims() const;
    void GetReward();
};

}  // namespace game
