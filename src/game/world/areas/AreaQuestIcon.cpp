/*
 * Places the bubble of the current housing quest and opens that quest's popup on a tap.
 * AreaManager picks the area and calls SetIcon, which stores it, loads the picture and shows the
 * bubble.
 */
#include "game/world/areas/AreaQuestIcon.h"

#include "engine/ui/Ui.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/ui/DataStack_InGame.h"
#include "game/world/areas/AreaObject.h"
#include "game/world/quests/HousingQuestButtonManage.h"

namespace game {

void AreaQuestIcon::Awake() {
    _button->onClick.Add(this, &AreaQuestIcon::OpenHousingQuestPopup);
    const int current = InfoManager::Instance()->OutGameQuest->GetCurrentQuestIndex();
    // This hides the bubble only for now; a later SetIcon that finds a current quest shows it
    // again.
    if (current >= Metadata::OutGameQuest.GetLastQuestIdx()) GetNode().SetActive(false);
}

void AreaQuestIcon::SetIcon(Ref<AreaObject> area) {
    const Shared<UserData_OutGameQuest> quests = InfoManager::Instance()->OutGameQuest;
    const auto quest = quests->GetCurrentQuest();
    if (!quest) return;
    _currentAreaObject = area;
    _questThumbnail->SetSprite(SpriteManager::Instance()->GetSprite(quest->sprite_key));
    // Set last, since this call also makes the bubble visible, by then with its new picture.
    SetPosition(area->GetQuestMarkPos(quests->GetCurrentQuestIndex()));
}

void AreaQuestIcon::SetPosition(Vec3 pos) {
    GetNode().SetPosition(pos).SetActive(true);
}

void AreaQuestIcon::OpenHousingQuestPopup() {
    // The quest is read anew at each tap.
    const auto quest = InfoManager::Instance()->OutGameQuest->GetCurrentQuest();
    // By way of the button, so that the tutorial hears of the opening.
    if (_currentAreaObject && quest)
        DataStack_InGame::Current()->HousingQuestButtonManage->OpenHousingQuestPopup(*quest);
}

}  // namespace game
