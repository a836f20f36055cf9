/*
 * Builds each queue's objects from a named template under the pool's node, lends from the front
 * and takes back at the end. Init hides that node and stocks the queues. Every get goes through
 * Take, which makes one more object when its queue is empty, and every return goes through Put,
 * which refuses an object that is gone or already idle.
 */
#include "game/core/pools/ObjectPool.h"

#include "game/core/Helper.h"
#include "game/core/assets/AddressableManager.h"
#include "game/core/pools/IPooledItem.h"

namespace game::Pellwick::Utils {
namespace {

// One view for each board cell, so filling the board once needs no further instantiation.
constexpr int kItemViewCount = Helper::kBoardColumns * Helper::kBoardRows;
constexpr Vec2 kItemSize{140, 140};
constexpr Vec3 kHalfScale{0.5f, 0.5f, 1};

void CenterIn(Node& view, Ref<Node> parent) {
    // Position and scale are set afresh so that nothing of an earlier loan shows; rotation is not
    // reset here.
    view.SetParent(std::move(parent), Keep::Local);
    view.SetLocalPosition(Vec3(0)).SetLocalScale(1);
}

}  // namespace

void ObjectPool::Init() {
    GetNode().SetActive(false);
    Fill(m_pQueue, kItemViewCount);
    Fill(m_pQueue_Cook, 10);
    Fill(_specialItemEffectQueue, 10);
    // These start with their own flag off, as ReleaseEffect would leave them; one that Take makes
    // later skips this step.
    for (const Ref<Node>& effect : _specialItemEffectQueue.idle) effect->SetActive(false);
    Fill(_destroyEffectQueue, 5);
    Fill(_boxDestroyEffectQueue, 5);
    Fill(_bubbleEffectQueue, 3);
    Fill(_makeEffectQueue, 30);
    Fill(_storageEffectQueue, 5);
}

Ref<Node> ObjectPool::GetItemObject(Ref<Node> pObject, bool IsScaleHalf) {
    const Ref<Node> view = Take(m_pQueue);
    if (!view) return nullptr;
    view->SetActive(false).SetSizeDelta(kItemSize);
    CenterIn(*view, std::move(pObject));
    // CenterIn has just set the scale to 1, so halving must come after it.
    if (IsScaleHalf) view->SetLocalScale(kHalfScale);
    return view;
}

void ObjectPool::ReturnItemObject(Ref<Node> pItemObject) {
    // A refused view stops here, so its IPooledItem is not told twice of one return.
    if (!Put(m_pQueue, pItemObject)) return;
    pItemObject->SetLocalScale(1);
    for (const auto& component : pItemObject->GetComponents<Component>()) {
        if (const Ptr<IPooledItem> item = dynamic_cast<IPooledItem*>(component.Get())) item->OnReturnedToPool();
    }
}

Ref<Node> ObjectPool::GetCookItemObject(Ref<Node> pObject) {
    const Ref<Node> view = Take(m_pQueue_Cook);
    if (view) CenterIn(*view, std::move(pObject));
    return view;
}

void ObjectPool::ReturnCookItemObject(Ref<Node> pItemObject) {
    if (Put(m_pQueue_Cook, pItemObject)) pItemObject->SetLocalScale(1);
}

void ObjectPool::Fill(Queue& queue, int count) {
    const Template prefab = AddressableManager::Instance()->LoadAssetAsync(queue.templateName);
    if (!prefab) return;
    for (int i = 0; i < count; ++i) queue.idle.emplace_back(prefab.Instantiate(GetNode()));
}

Ref<Node> ObjectPool::Take(Queue& queue) {
    if (queue.idle.empty()) Fill(queue, 1);
    // Still empty after Fill means that the template did not load; callers pass the null on.
    if (queue.idle.empty()) return nullptr;
    const Ref<Node> oldest = queue.idle.front();
    queue.idle.pop_front();
    return oldest;
}

bool ObjectPool::Put(Queue& queue, Ref<Node> object) {
    // An object that stood in the queue twice would be lent to two users at once.
    if (!object || std::ranges::count(queue.idle, object) > 0) return false;
    queue.idle.push_back(object);
    object->SetParent(GetNode());
    return true;
}

Ref<Node> ObjectPool::GetEffect(Queue& queue, Ref<Node> parent) {
    const Ref<Node> effect = Take(queue);
    if (!effect) return nullptr;
    // The parent comes first, so that the effect switches on there and not under the inactive
    // pool.
    if (parent) effect->SetParent(parent);
    if (queue.isSwitched) effect->SetActive(true);
    return effect;
}

void ObjectPool::ReleaseEffect(Queue& queue, Ref<Node> effect) {
    if (effect && queue.isSwitched) effect->SetActive(false);
    Put(queue, effect);
}

}  // namespace game::Pellwick::Utils
