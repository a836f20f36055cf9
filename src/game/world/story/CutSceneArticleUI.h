#pragma once

#include <string>

#include "game/ui/BaseUI.h"

namespace game {

/// A page of the story with a title, a picture and a text. It cannot be closed before it has finished opening, so the
/// tap that brought it up does not dismiss it as well.
class CutSceneArticleUI : public BaseUI {
public:
    /// The texts are those of `key` + "title" and `key` + "contents"; the sprite is `key` + "image".
    void SetArticle(const std::string& key);
    void OnCloseClick();

    void OnActive() override;
    void OnEnableComplete() override;

    Ref<Text> _title;
    Ref<Text> _content;
    Ref<Image> _articleImg;
    Ref<Button> _closeButton;

protected:
    void Awake() override;
};

}  // namespace game
