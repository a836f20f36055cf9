/*
 * Decides which tutorial step, if any, is due for a housing quest. Each row of the table chains an
 * order step, a button step and a popup step, and both public functions ask UserData about a
 * neighbouring pair of that chain.
 */
#include "game/world/quests/HousingTutorial.h"

#include <array>

#include "game/player/InfoManager.h"

namespace game::HousingTutorial {
namespace {

using enum TutorialType;

struct Lesson {
    int questIndex;
    /// The order that earns the gold, and the two steps after it.
    TutorialType order, button, popup;
};

constexpr std::array<Lesson, 5> kLessons{{
    {1, QuestComplete3, OutMeta1_1, OutMeta1_2},
    {2, QuestComplete4, OutMeta2_1, OutMeta2_2},
    {3, QuestComplete6, OutMeta3_1, OutMeta3_2},
    {4, QuestComplete7, OutMeta4_1, OutMeta4_2},
    {5, QuestComplete8, OutMeta5_1, OutMeta5_2},
}};

// The member pointers choose the pair. For quest 2, DueButtonStep checks OutMeta2_1 after
// QuestComplete4, and DuePopupStep checks OutMeta2_2 after OutMeta2_1. Quest 6 has no row and
// gives an empty result.
std::optional<TutorialType> DueStep(int questIndex, TutorialType Lesson::* previous, TutorialType Lesson::* step) {
    const auto lesson = std::ranges::find(kLessons, questIndex, &Lesson::questIndex);
    if (lesson == kLessons.end()) return std::nullopt;
    if (!InfoManager::Instance()->UserData->IsTutorialDue((*lesson).*previous, (*lesson).*step)) return std::nullopt;
    return (*lesson).*step;
}

}  // namespace

std::optional<TutorialType> DueButtonStep(int questIndex) {
    return DueStep(questIndex, &Lesson::order, &Lesson::button);
}

std::optional<TutorialType> DuePopupStep(int questIndex) {
    if (InfoManager::Instance()->UserData->IsIngameTutorialAllDone()) return std::nullopt;
    return DueStep(questIndex, &Lesson::button, &Lesson::popup);
}

}  // namespace game::HousingTutorial
