/*
 * Ties steps of the introduction to the orders whose claim they ask for. Both directions read one
 * table: FindDueStep goes from the player's progress to a step, OrderOf from a step to its order.
 */
#include "game/orders/OrderTutorial.h"

#include <array>
#include "game/player/InfoManager.h"

namespace game {
namespace {

struct ClaimStep {
    TutorialType step;
    TutorialType previous;
    int questIndex;
};

using enum TutorialType;
// The first match wins. QuestComplete3 stands twice because it may follow either OpenItemInfo1_2
// or OpenItemInfo1_3; both rows name order 3, so OrderOf answers the same whichever it meets.
constexpr auto kClaimSteps = std::to_array<ClaimStep>({
    {QuestComplete1, MergeItem1, 1},
    {QuestComplete2, GenerateItem2, 2},
    {QuestComplete3, OpenItemInfo1_2, 3},
    {QuestComplete3, OpenItemInfo1_3, 3},
    {QuestComplete4, OutMeta1_2, 4},
    {QuestComplete5, GenerateItem3, 7},
    {QuestComplete6, QuestComplete5, 8},
    {QuestComplete7, OutMeta3_2, 11},
    {QuestComplete8, OutMeta4_2, 14},
    {QuestComplete9, OutMeta5_2, 16},
    {QuestComplete10, QuestComplete9, 18},
    {QuestComplete11, QuestComplete10, 20},
});

}  // namespace

std::optional<TutorialType> OrderTutorial::FindDueStep(const std::function<bool(int)>& accepts) {
    const UserData& user = *InfoManager::Instance()->UserData;
    for (const ClaimStep& claim : kClaimSteps) {
        // `accepts` is asked only about orders whose step is due.
        if (user.IsTutorialDue(claim.previous, claim.step) && accepts(claim.questIndex)) return claim.step;
    }
    return std::nullopt;
}

std::optional<TutorialType> OrderTutorial::FindDueStep(int questIndex) {
    return FindDueStep([questIndex](int candidate) { return candidate == questIndex; });
}

std::optional<int> OrderTutorial::OrderOf(TutorialType step) {
    const auto claim = std::ranges::find(kClaimSteps, step, &ClaimStep::step);
    return claim == kClaimSteps.end() ? std::nullopt : std::optional(claim->questIndex);
}

}  // namespace game
