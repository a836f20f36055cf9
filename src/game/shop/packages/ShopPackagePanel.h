#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/data/shop/ShopIAPInfo.h"
#include "game/ui/scroll/ScrollRectSnap_H.h"

namespace game {

class PackageItem;
class UI_State_Sprite;

/// The carousel of packages at the top of the shop. Cards are made as they are needed, and kept.
class ShopPackagePanel : public Component, public IPageListener {
public:
    using Packages = std::vector<Ptr<const ShopIAPInfo::Info>>;

    void Init(Packages packageDatas) { Refresh(std::move(packageDatas)); }
    void Refresh(Packages packageDatas) { InitDatas(std::move(packageDatas)).Forget(); }
    /// Rebuilds the carousel in the next frame, on its first page.
    Task<> InitDatas(Packages packageDatas);

    // These wrap around and move only the dots; the paging component moves the cards.
    void GoToLeft() { TurnPage(-1); }
    void GoToRight() { TurnPage(1); }
    void RefreshPagination();
    void RefreshPage(int currentPackage) override;

    Ref<Node> _content, _paginationRoot;
    Ref<Button> _leftButton, _rightButton;
    Ref<ScrollRect> m_pScrollView;
    Ref<ScrollRectSnap_H> m_pScrollSnap;
    /// The name of the cards' template.
    std::string _packageItemPrefab;
    std::vector<Ref<UI_State_Sprite>> _paginations;

private:
    /// Loads the template and binds the arrows, the first time that there is a package to show.
    void Prepare();
    void TurnPage(int step);

    Template m_cardTemplate;
    std::vector<Ref<PackageItem>> _packageItems;
    int _currentPackageIndex = 0;
};

}  // namespace game
