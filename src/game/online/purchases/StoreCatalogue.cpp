/*
 * Builds the product list from the ShopIAP table, with localized titles and dollar texts turned
 * into whole cents, between two entries whose prices are fixed here.
 */
#include "game/online/purchases/StoreCatalogue.h"

#include <cmath>

#include "engine/text/Localization.h"
#include "game/core/utils/ValueUtil.h"
#include "game/data/Metadata.h"
#include "game/player/IAPProductIdConst.h"

namespace game {
namespace {

using engine::Localization;

constexpr int kTestProductCents = 99;
constexpr int kVideoBonusCents = 199;

// Rounds, because a plain cast cuts off: "4.35" times 100 lies just below 435 as a double and
// would become 434.
int ToCents(const std::string& dollars) {
    return static_cast<int>(std::lround(ValueUtil::ToDouble(dollars) * 100));
}

}  // namespace

std::vector<platform::Product> StoreCatalogue() {
    std::vector<platform::Product> products = {{"server_purchase_test", "server_purchase_test", kTestProductCents}};
    for (const auto& [id, row] : Metadata::ShopIAP.GetAllInfo()) {
        products.push_back({row.product_id, Localization::Get(row.title, false), ToCents(row.price)});
    }
    products.push_back(
        {IAPProductIdConst::VideoBonus, Localization::Get("store_product_video_bonus"), kVideoBonusCents});
    return products;
}

}  // namespace game
