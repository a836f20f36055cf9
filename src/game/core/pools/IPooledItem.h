#pragma once

namespace game {

/// The behaviour on a pooled item view implements this, so that the pool can clean the view up without knowing it.
class IPooledItem {
public:
    virtual ~IPooledItem() = default;

    /// Hides the detail UI, giving back any special-item effect, and clears the selection mark and the dust.
    virtual void OnReturnedToPool() = 0;
};

}  // namespace game
