/*
 * Links a quest index to the spot in this area that shows it. FindQuestObject does the lookup for
 * both the mark's position and Play, so the two agree on the spot.
 */
#include "game/world/areas/AreaObject.h"

#include "game/core/Debug.h"
#include "game/core/SoundManager.h"
#include "game/data/Metadata.h"
#include "game/world/areas/QuestObject.h"

namespace game {

void AreaObject::Init() {
    for (const Ref<QuestObject>& spot : QuestObjects) spot->Init();
}

Ref<QuestObject> AreaObject::FindQuestObject(int questIndex) const {
    const auto quest = Metadata::OutGameQuest.GetInfo(questIndex);
    if (!quest) return nullptr;
    for (const Ref<QuestObject>& spot : QuestObjects) {
        // Spots are matched by the quest's order, not its index, and the category is not compared:
        // the caller has to pick the right area first.
        if (spot->QuestOrder() == quest->order) return spot;
    }
    Debug::LogError(fmt::format("{0}.{1} 에 해당하는 Quest Object를 찾지 못했습니다.", quest->category, quest->order));
    return nullptr;
}

Vec3 AreaObject::GetQuestMarkPos(int questIndex) const {
    const Ref<QuestObject> spot = FindQuestObject(questIndex);
    return spot ? spot->GetQuestMarkPos() : Vec3(0);
}

Task<> AreaObject::Play(int questIndex, Action onComplete) {
    if (const Ref<QuestObject> spot = FindQuestObject(questIndex)) {
        SoundManager::Instance()->PlayOneShot("completeQuest");
        // Waits for the animation, so onComplete runs only after the change has been shown.
        co_await spot->PlayChangeAreaAnim();
    }
    if (onComplete) onComplete();
}

}  // namespace game
