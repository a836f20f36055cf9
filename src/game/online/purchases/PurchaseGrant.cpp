/*
 * Turns a store product id into two lists of deferred steps, goods and redraws, and runs them on
 * request. Of finds the product's row and lets its helpers queue lambdas, so the player's state
 * stays untouched until Apply. The lambdas hold copies of ids and amounts, and so do not depend on
 * the row once the grant is built.
 */
#include "game/online/purchases/PurchaseGrant.h"

#include "engine/base/Log.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/utils/ValueUtil.h"
#include "game/data/ItemStack.h"
#include "game/data/Metadata.h"
#include "game/player/IAPProductIdConst.h"
#include "game/player/InfoManager.h"
#include "game/shop/screen/ShopManage.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

InfoManager& Player() {
    return *InfoManager::Instance();
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// An id with neither word counts as monthly, so a further cycle type needs its own test here.
CyclePackageType CycleOf(const std::string& productId) {
    if (Contains(productId, "daily")) return CyclePackageType::Daily;
    return Contains(productId, "weekly") ? CyclePackageType::Weekly : CyclePackageType::Monthly;
}

// Works on its own copy of the id, as it cuts the prefix out: "qb2_level_pass_3" leaves "3" for
// ToInt.
int LevelPassGroupOf(std::string productId) {
    constexpr std::string_view kPrefix = "qb2_level_pass_";
    while (Contains(productId, kPrefix)) productId.erase(productId.find(kPrefix), kPrefix.size());
    return ValueUtil::ToInt(productId);
}

// Repeats the item, so item 7 with count 3 adds 7, 7, 7. The test matters because a negative count
// would turn into a huge unsigned size in insert.
void Append(std::vector<int>& items, int item, int count) {
    if (count > 0) items.insert(items.end(), count, item);
}

void GiveChosenItems(const std::string& productId) {
    std::vector<int> items;
    for (const auto& [item, count] : Player().Shop->GetAdditionalItemIndex_byProductID(productId))
        Append(items, item, count);
    Player().RewardList->AddRewardItems(items);
}

}  // namespace

std::optional<PurchaseGrant> PurchaseGrant::Of(const std::string& productId) {
    PurchaseGrant grant;
    if (const auto row = Metadata::ShopIAP.GetInfo_byProductID(productId)) {
        grant.AddCategorySteps(*row);
        grant.AddRowRewards(*row);
    } else if (Contains(productId, IAPProductIdConst::VideoBonus)) {
        grant.m_goods.push_back([] { Player().Shop->PurchaseVideoBonus(); });
    } else {
        return std::nullopt;
    }
    // Queued after the category's own redraw, and for the video bonus too, which has no other.
    grant.m_redraws.push_back([] { EventDelegateManager::Instance()->RefreshCurrency(); });
    return grant;
}

// The lists are not emptied, so a second call on the same grant gives everything again.
void PurchaseGrant::Apply() const {
    for (const Action& step : m_goods) RunLogged(step, "Iap error");
    for (const Action& step : m_redraws) RunLogged(step, "Iap error");
}

void PurchaseGrant::AddCategorySteps(const ShopIAPInfo::Info& row) {
    const std::string& id = row.product_id;
    switch (row.category) {
        case IAPCategory::Package:
            m_goods.push_back([id] { Player().Shop->AddPurchasePackageData(id); });
            m_goods.push_back([id] { GiveChosenItems(id); });
            m_redraws.push_back([] { UIManager::Instance()->Shop->RefreshPackage(); });
            break;
        case IAPCategory::JewelDouble:
            m_goods.push_back([id] { Player().Shop->AddJewelProductDoubleIndex(id); });
            m_redraws.push_back([] { UIManager::Instance()->Shop->RefreshJewel(); });
            break;
        case IAPCategory::Cycle:
            m_goods.push_back([id] { Player().Shop->AddCyclePackageBuyCount_CycleType(CycleOf(id)); });
            m_redraws.push_back([id] { UIManager::Instance()->Shop->RefreshCycle(CycleOf(id)); });
            break;
        case IAPCategory::LevelPass:
            // The group is worked out while the grant is built, so an error in reading it would
            // leave Of before anything is given.
            m_goods.push_back([group = LevelPassGroupOf(id)] { Player().UserData->PurchaseLevelPassGroup(group); });
            m_redraws.push_back([] { UIManager::Instance()->RefreshLevelUpRewardPopup(); });
            break;
        case IAPCategory::StarterPackage:
            m_goods.push_back([id] { Player().Shop->OnPurchaseSuccessPackage(id); });
            break;
        // Other categories have no steps of their own, but still get the row's jewels, energy and
        // items.
        default: break;
    }
}

void PurchaseGrant::AddRowRewards(const ShopIAPInfo::Info& row) {
    if (row.reward_jewel > 0) m_goods.push_back([amount = row.reward_jewel] { Player().UserData->AddJewel(amount); });
    if (row.reward_energy > 0)
        m_goods.push_back([amount = row.reward_energy] { Player().UserData->AddEnergy(amount); });
    ClaimReward(row.reward_item_fixed);
}

// Parses all entries at once and queues one step for the whole list, so an entry that fails to
// parse stops the grant before any goods are handed out.
void PurchaseGrant::ClaimReward(const std::vector<std::string>& rewards) {
    std::vector<int> items;
    for (const std::string& text : rewards) {
        const ItemStack stack = ItemStack::Parse(text);
        Append(items, stack.item, stack.count);
    }
    if (!items.empty()) m_goods.push_back([items] { Player().RewardList->AddRewardItems(items); });
}

}  // namespace game
