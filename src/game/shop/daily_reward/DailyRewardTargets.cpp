/*
 * Sorts reward types between two bars: jewels and energy go to the top one with its counters,
 * cooking time skips and items to the bottom one. A popup calls ShowBarFor first, lets the bar
 * slide in, and then calls Fly.
 */
#include "game/shop/daily_reward/DailyRewardTargets.h"

#include "game/ui/rewards/BezierAnimation.h"
#include "game/ui/rewards/TopPart.h"

namespace game {

bool DailyRewardTargets::ShowBarFor(RewardType type) const {
    switch (type) {
        case RewardType::Jewel:
        case RewardType::Energy: _uiTop->SetActive(true).GetComponent<TopPart>()->SetCurrenyText(); return true;
        case RewardType::Time_Skip_Cooking:
        case RewardType::Item: _uiBottom->SetActive(true); return true;
        default: return false;
    }
}

void DailyRewardTargets::Fly(BezierAnimation& flight, RewardType type, int item, const Node& start) const {
    if (type == RewardType::Jewel || type == RewardType::Energy) {
        // Subscribed before Play, so that the landing refreshes the counter. The popup has to have
        // paid by then.
        flight.OnAnimationComplete.Add(_uiTop->GetComponent<TopPart>().Get(), &TopPart::SetCurrenyText);
        return flight.Play(type, start, type == RewardType::Jewel ? *_jewelIcon : *_energyIcon);
    }
    // An item is passed by its id, a time skip by its type.
    if (type == RewardType::Item) return flight.Play(item, start, *_ingameIcon);
    flight.Play(type, start, *_ingameIcon);
}

void DailyRewardTargets::HideBars() const {
    _uiTop->SetActive(false);
    _uiBottom->SetActive(false);
}

}  // namespace game
