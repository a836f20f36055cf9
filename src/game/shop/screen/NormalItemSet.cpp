/*
 * Passes a red dot refresh on to each product, unless the set's own section has no dots.
 */
#include "game/shop/screen/NormalItemSet.h"

#include "game/shop/screen/NormalItemContent.h"

namespace game {

void NormalItemSet::RefreshRedDot() {
    if (!NormalItemContent::HasRedDot(m_eCurrentType)) return;
    for (const Ref<NormalItemContent>& product : _products) product->RefreshRedDot();
}

}  // namespace game
