/*
 * Reads the player's data afresh on each call and writes it into texts and nodes that the caller
 * hands in, keeping no state of its own. ShowEnergyLook answers whether energy is infinite, and
 * the caller passes that on to ShowEnergyCountdown, which picks its clock by it.
 */
#include "game/ui/hud/PlayerReadout.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/core/TimerManager.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/ui/states/UI_State_Group.h"

namespace game::PlayerReadout {
namespace {

const UserData& User() {
    return *InfoManager::Instance()->UserData;
}

}  // namespace

bool IsAtTopLevel() {
    return User().GetLevel() >= Metadata::UserLevel.GetUserLevelInfoCount();
}

float ExpFill() {
    // A level that the table lacks gives a full bar, and is caught here before GetInfo is asked
    // for it.
    if (IsAtTopLevel() || !Metadata::UserLevel.infos.Contains(User().GetLevel())) return 1;
    const int needed = Metadata::UserLevel.GetInfo(User().GetLevel())->need_exp;
    // With 30 of 120 points the fill is 0.25; the casts prevent an integer division, which would
    // give 0. A need of 0 counts as full.
    return needed > 0 ? static_cast<float>(User().GetUserEXP()) / static_cast<float>(needed) : 1;
}

void ShowWallet(Text& gold, Text& energy, Text& jewel) {
    gold.SetNumber(User().Gold());
    energy.SetNumber(User().Energy());
    jewel.SetNumber(User().Jewel());
}

bool ShowEnergyLook(UI_State_Group& look, Node& countdown) {
    const bool isInfinite = User().GetRemainInfiniteEnergySeconds() > 0;
    look.ChangeState(isInfinite ? eStateList::Index_1 : eStateList::Index_0);
    countdown.SetActive(isInfinite || !User().IsEnergyMax());
    return isInfinite;
}

void ShowEnergyCountdown(Text& countdown, bool isInfinite) {
    // An overdue recharge is held at zero, so it shows 00 : 00 and no negative time until the
    // energy is full.
    const TimeSpan left = isInfinite ? TimerManager::Instance()->GetRemainTime_byTimerType(TimerType::Energy_Infinite)
                                     : std::max(User().RemainRechargeTime(), TimeSpan());
    if (isInfinite ? left <= TimeSpan() : User().IsEnergyMax()) return;
    countdown.SetText(fmt::format("{:02} : {:02}", left.Minutes(), left.Seconds()));
}

}  // namespace game::PlayerReadout
