/*
 * Admits newcomers, drops the completed and updates a copy of the list, so a callback that adds
 * transformers can't disturb the loop.
 */
#include "game/core/transformer/TransformerCollector.h"

namespace game {

void TransformerCollector::Update(double fDeltaTime) {
    for (auto& added : std::exchange(m_AddTransformerList, {})) m_TransformerList.push_back(std::move(added));
    // A transformer that completes below is dropped only at the next Update, and stays if replayed
    // before then.
    std::erase_if(m_TransformerList, [](const Shared<Transformer>& transformer) { return transformer->IsComplete(); });
    for (const auto& transformer : std::vector(m_TransformerList)) transformer->Update(fDeltaTime);
}

}  // namespace game
