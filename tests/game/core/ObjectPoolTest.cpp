#include "game/core/pools/ObjectPool.h"

#include "game/core/assets/AddressableManager.h"
#include "game/core/pools/IPooledItem.h"
#include "game/core/pools/ListPool.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

struct ItemView : Component, IPooledItem {
    // Counted, so that a test can tell a second return of the same view from the first.
    void OnReturnedToPool() override { ++cleanings; }
    int cleanings = 0;
};

class ObjectPoolTest : public EngineTest {
protected:
    ObjectPoolTest() {
        Assets::RegisterTemplate("Board/Item.prefab", "prefabs_ingame", [](Node& root) { root.Add<ItemView>(); });
        for (const std::string name : {"CookIngredient", "SpecialObjectEffect", "FX_Broken", "FX_BrokenBox",
                                       "FX_BubblePop", "FX_ItemProduce", "FX_OutStorage"}) {
            Assets::RegisterTemplate(name, "effect", [](Node&) {});
        }
        AddressableManager::CreateInstance()->Init();
        pool_.Init();
    }

    Node& board_ = Node::Create("Board");
    Pellwick::Utils::ObjectPool& pool_ = Node::Create("Pool").Add<Pellwick::Utils::ObjectPool>();
};

TEST_F(ObjectPoolTest, GrowsPastOneViewASlotAndLendsAReturnedViewOnlyOnce) {
    // These 63 loans use up what the pool holds, so the next one needs a view made on demand.
    for (int i = 0; i < 63; ++i) pool_.GetItemObject(board_, false);
    EXPECT_FALSE(pool_.IsRemainItemObject());
    const Ref<Node> view = pool_.GetItemObject(board_, false);
    // Shown and moved, so that the reset on the next loan can be seen.
    view->SetActive(true).SetLocalPosition(30, 40);
    pool_.ReturnItemObject(view);
    // The second return must be ignored: the view is cleaned once, and after one more loan the
    // pool is empty again. Queued twice, it would be lent to two borrowers at once.
    pool_.ReturnItemObject(view);
    EXPECT_FALSE(view->ActiveInHierarchy());
    EXPECT_EQ(view->GetComponent<ItemView>()->cleanings, 1);

    EXPECT_EQ(pool_.GetItemObject(board_, true), view);
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_EQ(view->LocalPosition(), Vec3(0));
    EXPECT_EQ(view->LocalScale(), Vec3(0.5f, 0.5f, 1));
    EXPECT_FALSE(pool_.IsRemainItemObject());
}

TEST_F(ObjectPoolTest, EffectsShowWhileTheyAreOut) {
    // Each effect is returned before the next round borrows again, so the rounds also check that a
    // returned effect is shown anew.
    for (int i = 0; i < 12; ++i) {
        const Ref<Node> special = pool_.GetSpecialItemEffect(board_), storage = pool_.GetStorageEffect(board_);
        EXPECT_TRUE(special->ActiveInHierarchy() && storage->ActiveInHierarchy());
        pool_.ReleaseSpecialItemEffect(special);
        pool_.ReleaseStorageEffect(storage);
        EXPECT_FALSE(special->ActiveInHierarchy() || storage->ActiveInHierarchy());
    }
}

TEST_F(ObjectPoolTest, AnUnknownTemplateIsLoggedAndGivesNothing) {
    EXPECT_FALSE(AddressableManager::Instance()->InstantiateAsync("Nothing"));
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nothing")));
}

TEST_F(ObjectPoolTest, AListComesBackEmpty) {
    using Lists = Pellwick::Outline::ListPool<int>;
    const auto list = Lists::Get();
    list->push_back(1);
    Lists::Release(list);
    // The same list is lent again, and the 1 pushed by its last user is gone.
    EXPECT_EQ(Lists::Get(), list);
    EXPECT_TRUE(list->empty());
}

}  // namespace
}  // namespace game
