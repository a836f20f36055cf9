/*
 * Keeps the two housing quest buttons in step with the current quest and the player's gold. Init
 * registers the object in the shared DataStack_InGame, draws once and subscribes Refresh to
 * currency changes, so affordability is worked out anew whenever that event fires. Refresh decides
 * on state, sound, tutorial and progress, while SetHousingQuestButton chooses which button belongs
 * to the view. Either button reports the tutorial step and opens the quest popup.
 */
#include "game/world/quests/HousingQuestButtonManage.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/SoundManager.h"
#include "game/data/Metadata.h"
#include "game/orders/Quest_QuestManage.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/gauges/ProgressBar.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/world/quests/HousingTutorial.h"

namespace game {
namespace {

constexpr int kFirstOrderWave = 3;

/// Empty before the buttons are introduced, and after the last quest.
Ptr<const OutGameQuestInfo::Info> OfferedQuest() {
    const Ptr<InfoManager> player = InfoManager::Instance();
    // Below wave index 3 nothing is offered: index 2 gives null here, index 3 gives the current
    // quest.
    if (player->Quest->GetCurrentQuestWaveIndex() < kFirstOrderWave) return nullptr;
    return player->OutGameQuest->GetCurrentQuest();
}

bool CanAfford(const OutGameQuestInfo::Info& quest) {
    return InfoManager::Instance()->UserData->PossibleUseGold(quest.need_count);
}

}  // namespace

void HousingQuestButtonManage::Init() {
    _dataStack = DataStack_InGame::Current();
    _dataStack->HousingQuestButtonManage = this;
    m_pProgressBar->GetComponent<ProgressBar>()->Init();
    // Has to follow the lines above, because Refresh reads _dataStack and draws on the progress
    // bar.
    Refresh();
    EventDelegateManager::Instance()->OnRefrechCurrencyEvent.Add(this, &HousingQuestButtonManage::Refresh);
    // A language change needs only the title redrawn, as the other text written here consists of
    // numbers.
    Localization::Changed().Add(this, &HousingQuestButtonManage::ShowTitle);
}

void HousingQuestButtonManage::Refresh() {
    _canClearQuest = false;
    const auto quest = OfferedQuest();
    if (!quest) {
        HideButtons();
        return SetQuestLinePadding(false);
    }

    ShowTitle();
    // Stored before the calls below, since ShowProgress reads the member instead of asking for the
    // gold again.
    _canClearQuest = CanAfford(*quest);
    if (_canClearQuest) {
        // Outside the board view the button is left alone here, and SetHousingQuestButton decides
        // about it.
        if (_dataStack->IsIngame) _ingameHousingQuestButton->GetNode().SetActive(true);
        SoundManager::Instance()->PlayOneShot("housing_quest_tab_pop");
        CheckTutorial(quest->key);
    } else {
        _ingameHousingQuestButton->GetNode().SetActive(false);
    }
    SetQuestLinePadding(_canClearQuest);
    GetComponent<UI_State_Group>()->ChangeState(_canClearQuest ? eStateList::Complete : eStateList::Normal);
    ShowProgress(*quest);

    // The handlers capture the quest of this refresh, so they are set anew each time; otherwise a
    // click could still open the popup on behalf of a finished quest.
    _housingQuestButton->onClick.Set(this, [this, quest] { OnButton_HousingQuest(*quest); });
    _ingameHousingQuestButton->onClick.Set(this, [this, quest] { OnButton_HousingQuest_InGame(*quest); });
}

void HousingQuestButtonManage::ShowTitle() {
    // Asks for the quest itself because it also runs on a language change, when none may be on
    // offer.
    const auto quest = OfferedQuest();
    if (!quest) return;
    m_pHousingQuestTitle->GetComponent<Text>()->SetText(
        fmt::format("{} {}/{}", Localization::Get(quest->name_key), quest->order,
                    Metadata::OutGameQuest.GetQuestCountByCategory(quest->category)));
}

void HousingQuestButtonManage::ShowProgress(const OutGameQuestInfo::Info& quest) {
    const int gold = InfoManager::Instance()->UserData->Gold();
    const Ref<ProgressBar> bar = m_pProgressBar->GetComponent<ProgressBar>();
    bar->SetImageComplete(_canClearQuest);
    // The casts keep the fraction: 300 gold towards a price of 1200 fills 0.25 of the bar, where
    // integer division would give 0. A quest that can be paid shows a full bar, however much gold
    // there is beyond the price.
    bar->SetMaskImageSize(_canClearQuest ? 1 : static_cast<float>(gold) / static_cast<float>(quest.need_count));
    m_pCompleteIcon->SetActive(_canClearQuest);
    m_pCompleteIcon_InGame->SetActive(_canClearQuest);
    m_pQuestCount->GetComponent<Text>()->SetText(fmt::format("{}/{}", gold, quest.need_count));
}

void HousingQuestButtonManage::SetHousingQuestButton(bool isIngame) {
    // Both are hidden first, so at most one is visible afterwards: the world view's for any
    // offered quest, the other only when the quest can also be paid.
    HideButtons();
    const auto quest = OfferedQuest();
    if (quest && !isIngame) {
        _housingQuestButton->GetNode().SetActive(true);
        return;
    }
    const bool isShown = quest && CanAfford(*quest);
    _ingameHousingQuestButton->GetNode().SetActive(isShown);
    SetQuestLinePadding(isShown);
}

void HousingQuestButtonManage::HideButtons() {
    _housingQuestButton->GetNode().SetActive(false);
    _ingameHousingQuestButton->GetNode().SetActive(false);
}

void HousingQuestButtonManage::SetQuestLinePadding(bool isButtonShown) {
    // QuestManage can be empty, and then there is no strip to adjust.
    if (_dataStack->QuestManage) _dataStack->QuestManage->SetQuestLinePadding(isButtonShown);
}

void HousingQuestButtonManage::OpenHousingQuestPopup(const OutGameQuestInfo::Info& housingQuestInfo) {
    // The button step is reported before the popup opens, because the popup's own step is checked
    // with the button step as its predecessor.
    CompleteTutorial(housingQuestInfo.key);
    CommonUIHelper::Instance()->OpenOutGameQuestPopup();
}

void HousingQuestButtonManage::CheckTutorial(int housingQuestIndex) {
    if (const auto step = HousingTutorial::DueButtonStep(housingQuestIndex))
        CommonUIHelper::Instance()->OnCreateTutorialPopup(*step);
}

void HousingQuestButtonManage::CompleteTutorial(int housingQuestIndex) {
    if (const auto step = HousingTutorial::DueButtonStep(housingQuestIndex))
        CommonUIHelper::Instance()->OnCheckTutorialUserAction(*step);
}

Vec3 HousingQuestButtonManage::GetInGameHousingQuestButtonPos() const {
    return _ingameHousingQuestButton->GetNode().WorldCenter();
}

Vec3 HousingQuestButtonManage::GetInGameHousingQuestButtonSize() const {
    return {_ingameHousingQuestButton->GetNode().WorldRect().Size(), 0};
}

}  // namespace game
