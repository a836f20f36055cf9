#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/UiFwd.h"
#include "game/ui/BaseUI.h"

namespace game {

class ItemIconManage;

/// Presents a generator or a cooking tool that the player has obtained for the first time, with all that it makes.
class RechargeCookerLevelUpPopup : public BaseUI {
public:
    void Init(int nItemIndex);
    void OnActive() override;
    void OnButton_Close();

    void CompleteTutorial();
    void CheckTutorial_OnClose();
    Vec3 GetConfirmButtonPos() const;

    Ref<Button> m_pObject_Dim;
    Ref<Text> m_pObject_Title;
    Ref<Button> m_pObject_Confirm;
    Ref<Text> m_pObject_ConfirmText;
    Ref<Image> m_pObject_InGameItemImage;
    Ref<Text> m_pObject_ItemText, m_pObject_CreateItemText;
    /// Carries the grid layout.
    Ref<Node> m_pObject_Content;
    Ref<Node> m_pObject_BlurTop, m_pObject_BlurBottom;
    Template m_pPrefab_ItemObject;
    Ref<ScrollRect> m_pScrollRect;
    Ref<ContentSizeFitter> m_pContentSizeFitter;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowProducts(const std::vector<int>& items);
    bool IsFirstGeneratorDue() const;
    Task<> CheckTutorial();

    int m_nContentCount = 0;
    std::vector<Ref<ItemIconManage>> m_pItemObject;
    int m_nItemIndex = 0;
};

}  // namespace game
