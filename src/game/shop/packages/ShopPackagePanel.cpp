/*
 * Lays out the store packages as a row of cards with arrows and page dots. InitDatas waits one
 * frame, makes the cards that are still lacking, fills the needed ones, hides the rest and returns
 * to the first page. The arrows and the paging component both end in RefreshPage, which holds the
 * current index and lights its dot.
 */
#include "game/shop/packages/ShopPackagePanel.h"

#include <algorithm>

#include "engine/ui/Ui.h"
#include "game/core/assets/AddressableManager.h"
#include "game/shop/packages/PackageItem.h"
#include "game/ui/states/UI_State_Sprite.h"

namespace game {

void ShopPackagePanel::Prepare() {
    if (m_cardTemplate) return;
    m_cardTemplate = AddressableManager::Instance()->LoadAssetAsync(_packageItemPrefab);
    _leftButton->onClick.Set(this, &ShopPackagePanel::GoToLeft);
    _rightButton->onClick.Set(this, &ShopPackagePanel::GoToRight);
}

// The list is taken by value because the coroutine is suspended before it reads it, and a caller's
// list could be gone by then.
Task<> ShopPackagePanel::InitDatas(Packages packageDatas) {
    co_await NextFrame();
    Prepare();
    while (_packageItems.size() < packageDatas.size())
        _packageItems.push_back(m_cardTemplate.Instantiate<PackageItem>(_content));
    for (size_t i = 0; i < _packageItems.size(); ++i) {
        // Surplus cards are hidden, not destroyed: after 5 packages, a list of 3 leaves cards 3
        // and 4 inactive for later use.
        _packageItems.at(i)->GetNode().SetActive(i < packageDatas.size());
        if (i < packageDatas.size()) _packageItems.at(i)->Init_ForPackage(*packageDatas.at(i));
    }
    for (size_t i = 0; i < _paginations.size(); ++i) _paginations.at(i)->GetNode().SetActive(i < packageDatas.size());
    RefreshPage(0);

    const bool hasPages = _packageItems.size() > 1;
    _leftButton->GetNode().SetActive(hasPages);
    _rightButton->GetNode().SetActive(hasPages);
    _paginationRoot->SetActive(hasPages);
    Layout::MarkDirty(*m_pScrollView->content);
    m_pScrollSnap->Init();
}

void ShopPackagePanel::TurnPage(int step) {
    // Hidden cards are kept for reuse and must not count as pages.
    const auto pages = static_cast<int>(
        std::ranges::count_if(_packageItems, [](const auto& card) { return card->GetNode().ActiveSelf(); }));
    // Adding the page count keeps the remainder from going negative. With 3 pages, a step of -1
    // from page 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from page 2 gives 6 % 3 = 0. The
    // check also avoids a division by zero.
    if (pages > 0) RefreshPage((_currentPackageIndex + step + pages) % pages);
}

void ShopPackagePanel::RefreshPage(int currentPackage) {
    if (currentPackage < 0) return;
    _currentPackageIndex = currentPackage;
    RefreshPagination();
}

void ShopPackagePanel::RefreshPagination() {
    int page = 0;
    for (const Ref<UI_State_Sprite>& dot : _paginations)
        dot->ChangeState(page++ == _currentPackageIndex ? eStateList::Select : eStateList::Normal);
}

}  // namespace game
