#pragma once

#include <vector>

#include "platform/commerce/AppStore.h"

namespace game {

/// The products to register with the store: one for each ShopIAP row and the two fixed ones. A phone's store holds
/// the prices; the desktop's is told the table's.
std::vector<platform::Product> StoreCatalogue();

}  // namespace game
