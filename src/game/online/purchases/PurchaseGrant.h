#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/Prelude.h"
#include "game/data/shop/ShopIAPInfo.h"

namespace game {

/// What one store product gives, and which parts of the shop show that.
class PurchaseGrant {
public:
    /// Nothing for a product that the game does not know. Throws, with nothing given, when its row cannot be read.
    static std::optional<PurchaseGrant> Of(const std::string& productId);

    /// Gives all the goods and only then redraws. An error in one step is logged and costs none of the others.
    void Apply() const;

private:
    void AddCategorySteps(const ShopIAPInfo::Info& row);
    void AddRowRewards(const ShopIAPInfo::Info& row);
    void ClaimReward(const std::vector<std::string>& rewards);

    std::vector<Action> m_goods;
    std::vector<Action> m_redraws;
};

}  // namespace game
