#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/OrderedMap.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/data/CollectionTabType.h"
#include "game/ui/scroll/ScrollViewEvents.h"

namespace game {

class CollectionBookItemSetManage;

/// The book of all items, in five tabs. Each item that has been found holds a gift, and the book leads from one gift to
/// the next until the player takes hold of the list.
class CollectionBookManage : public Component, public IUserDragListener {
public:
    /// Builds the blocks, lays each tab out for a frame, and hides the book.
    void Init();
    /// Before each showing.
    void UpdateItem();

    /// Refused while a reward is flying.
    void OnButton_ChangeIndex(int tab);
    void OnButton_Quit();
    void SetUserDrag() override { m_IsUserDrag = true; }
    void SetAnimationProcess(bool isRunning) { m_IsAnimationProcess = isRunning; }

    // Each strip stays for a moment after the last call, and then unlocks the tabs.
    void ShowTopUI();
    void ShowBottomUI();
    /// Puts the player's present amounts on the top strip.
    void ShowWallet();

    /// Refreshes the red dots and scrolls to the next gift that does not lie above the view.
    void CheckScrollViewPosition();
    Task<> SetScrollViewPosition(CollectionTabType type, std::string category);

    Ref<Node> m_pObject_Quit;
    /// Its UI_State_Group shows tab i as selected in Index_i.
    Ref<Node> m_pObject_Category;
    Template m_pObject_Collection_ItemSet;
    /// A kit::RewardTopBar and a kit::RewardBottomBar.
    Ref<Node> m_pObject_TopUI, m_pObject_BottomUI;
    Ref<Node> m_pFrontArea;
    /// One of each per tab.
    std::vector<Ref<Node>> m_pTabScrollView, m_pObject_CategoryList, m_pObject_TopBlurList, m_pObject_BottomBlurList,
        m_pRedDotList;

protected:
    void OnEnable() override { SetCoveringGame(true); }
    void OnDisable() override { SetCoveringGame(false); }
    void Update() override;

private:
    template <class Value>
    using ByBlock = std::map<CollectionTabType, OrderedMap<std::string, Value>>;

    ScrollRect& List(int tab) const;
    void AddBlocks(int tab);
    Task<> LayOutTabs();
    void RecordBlockOffsets();
    void RefreshRedDots();
    void RefreshFades(int tab);
    void AdvanceScroll();
    Task<> HideStripLater(Ref<Node> strip);
    static void SetCoveringGame(bool isCovering);

    ByBlock<Ref<CollectionBookItemSetManage>> m_pItemSetGameObject_byCollectionTabType;
    /// From the top of the list.
    ByBlock<float> m_pItemSetPosition_byCollectionTabType;
    std::vector<Ref<CollectionBookItemSetManage>> m_pCollectionBookItemSetManageList;
    bool m_IsUserDrag = false;
    int m_nCurrentIndex = 0;
    // The automatic scroll.
    float m_fTimer = 0;
    bool m_IsChangeScrollArea = false;
    Vec2 m_vStartPosition{0}, m_vTargetPosition{0};
    bool m_IsInit = false;
    Task<> m_pTopCoroutine, m_pBottomCoroutine;
    bool m_IsAnimationProcess = false;
};

}  // namespace game
