#pragma once

#include <deque>
#include <functional>

#include "game/core/Prelude.h"

namespace game::Pellwick::Utils {

/// Makes the board's item views and short effects ahead of time and lends them out, so that play instantiates nothing
/// until a pool runs dry. Idle objects are children of the pool's own object, which is inactive.
class ObjectPool : public Component {
public:
    void Init();

    /// The view comes switched off, centred in `pObject`.
    Ref<Node> GetItemObject(Ref<Node> pObject, bool IsScaleHalf);
    bool IsRemainItemObject() const { return !m_pQueue.idle.empty(); }
    /// Tells the view's IPooledItem. Returning a view that is idle already changes nothing.
    void ReturnItemObject(Ref<Node> pItemObject);
    Ref<Node> GetCookItemObject(Ref<Node> pObject);
    void ReturnCookItemObject(Ref<Node> pItemObject);

    // Effects keep their world position, and show only once they have a parent.
    Ref<Node> GetSpecialItemEffect(Ref<Node> parent = nullptr) { return GetEffect(_specialItemEffectQueue, parent); }
    void ReleaseSpecialItemEffect(Ref<Node> effect) { ReleaseEffect(_specialItemEffectQueue, effect); }
    Ref<Node> GetDestroyEffect(Ref<Node> parent = nullptr) { return GetEffect(_destroyEffectQueue, parent); }
    void ReleaseDestroyEffect(Ref<Node> effect) { ReleaseEffect(_destroyEffectQueue, effect); }
    Ref<Node> GetBoxDestroyEffect(Ref<Node> parent = nullptr) { return GetEffect(_boxDestroyEffectQueue, parent); }
    void ReleaseBoxDestroyEffect(Ref<Node> effect) { ReleaseEffect(_boxDestroyEffectQueue, effect); }
    Ref<Node> GetBubbleEffect(Ref<Node> parent = nullptr) { return GetEffect(_bubbleEffectQueue, parent); }
    void ReleaseBubbleEffect(Ref<Node> effect) { ReleaseEffect(_bubbleEffectQueue, effect); }
    Ref<Node> GetMakeEffect(Ref<Node> parent = nullptr) { return GetEffect(_makeEffectQueue, parent); }
    void ReleaseMakeEffect(Ref<Node> effect) { ReleaseEffect(_makeEffectQueue, effect); }
    Ref<Node> GetStorageEffect(Ref<Node> parent = nullptr) { return GetEffect(_storageEffectQueue, parent); }
    void ReleaseStorageEffect(Ref<Node> effect) { ReleaseEffect(_storageEffectQueue, effect); }

    /// Raised at the first frame; the scene enters the pool in its context then.
    Signal<ObjectPool&> started;

protected:
    void Start() override { started.Raise(*this); }

private:
    struct Queue {
        const char* templateName;
        /// Whether the pool switches these objects on as they leave and off as they return.
        bool isSwitched = false;
        std::deque<Ref<Node>> idle;
    };

    void Fill(Queue& queue, int count);
    Ref<Node> Take(Queue& queue);
    /// False when the object is gone or idle already.
    bool Put(Queue& queue, Ref<Node> object);
    Ref<Node> GetEffect(Queue& queue, Ref<Node> parent);
    void ReleaseEffect(Queue& queue, Ref<Node> effect);

    Queue m_pQueue{"Item"};
    Queue m_pQueue_Cook{"CookIngredient"};
    Queue _specialItemEffectQueue{"SpecialObjectEffect", true};
    Queue _destroyEffectQueue{"FX_Broken", true};
    Queue _boxDestroyEffectQueue{"FX_BrokenBox", true};
    Queue _bubbleEffectQueue{"FX_BubblePop", true};
    Queue _makeEffectQueue{"FX_ItemProduce"};
    Queue _storageEffectQueue{"FX_OutStorage"};
};

}  // namespace game::Pellwick::Utils
