/*
 * Fills a story page from one key prefix and uses its close button to move the cutscene on. The
 * button is dead from OnActive until OnEnableComplete.
 */
#include "game/world/story/CutSceneArticleUI.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/assets/SpriteManager.h"
#include "game/world/story/CutSceneManager.h"

namespace game {

void CutSceneArticleUI::Awake() {
    BaseUI::Awake();
    _closeButton->onClick.Set(this, &CutSceneArticleUI::OnCloseClick);
}

void CutSceneArticleUI::SetArticle(const std::string& key) {
    _title->SetText(Localization::Get(key + "title"));
    _content->SetText(Localization::Get(key + "contents"));
    _articleImg->SetSprite(SpriteManager::Instance()->GetSprite(key + "image"));
}

void CutSceneArticleUI::OnCloseClick() {
    // The page does not hide itself: the manager hides it when it plays the next row or ends the
    // cutscene.
    CutSceneManager::Instance()->GoToNextShot();
}

void CutSceneArticleUI::OnActive() {
    BaseUI::OnActive();
    _closeButton->SetInteractable(false);
}

void CutSceneArticleUI::OnEnableComplete() {
    _closeButton->SetInteractable(true);
}

}  // namespace game
