#pragma once

#include <vector>

#include "game/core/transformer/Transformer.h"

namespace game {

/// Advances a set of transformers together and forgets each once it is complete.
class TransformerCollector {
public:
    /// It joins at the next Update.
    void AddTransformer(Shared<Transformer> pTransformer) { m_AddTransformerList.push_back(std::move(pTransformer)); }
    void Update(double fDeltaTime);

private:
    std::vector<Shared<Transformer>> m_TransformerList;
    std::vector<Shared<Transformer>> m_AddTransformerList;
};

}  // namespace game
