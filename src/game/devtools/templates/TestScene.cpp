/*
 * Builds the test scene: a camera, one page per entry of kPages and a menu of tabs. AddPage gives
 * each page a world node, a canvas and a button grid, and hands them to the entry's fill function,
 * which creates the tester, wires the objects it works on into its fields and adds any buttons
 * that call it. The pages are all built at the start, and AddTabs then keeps one of them active at
 * a time. The menu stands outside the pages, so it stays when they are switched.
 */
#include "game/devtools/templates/DevTemplates.h"

#include "engine/render/Camera.h"
#include "game/devtools/testers/AnimationTest.h"
#include "game/devtools/testers/DuplicateTest.h"
#include "game/devtools/testers/EffectTest.h"
#include "game/devtools/testers/ParabolaTest.h"
#include "game/devtools/testers/Player.h"
#include "game/devtools/testers/SImpleTest.h"
#include "game/devtools/testers/SnapScrollTest.h"
#include "game/devtools/testers/SpineAnimTester.h"
#include "game/devtools/testers/SpineSkinTester.h"
#include "game/devtools/testers/WorldObjectAnimTest.h"
#include "game/world/characters/CatRig.h"

namespace game::devtools {
namespace {

// Sized for the grid of AddPage: three take 972 of its width of 1020 and two rows 240 of its
// height of 300, which holds the six buttons of the Tweens page.
constexpr Vec2 kButtonSize{324, 120};

/// The parts of one tester's page. The world's origin is the middle of the screen, and its unit 100 pixels.
struct Page {
    Node& world;
    Node& canvas;
    Node& buttons;

    void AddButton(const std::string& label, Action onTap) const {
        DevButton(buttons, label, label, kit::Sized(kButtonSize.x, kButtonSize.y), std::move(onTap));
    }
    // The tester is held by reference, so it must live as long as the button.
    template <class Tester>
    void AddButton(const std::string& label, Tester& tester, void (Tester::*operation)()) const {
        AddButton(label, [&tester, operation] { (tester.*operation)(); });
    }
};

// More pixels per unit make a smaller sprite: an image 100 pixels wide spans 2 units at 50 and 1
// unit at 100.
SpriteRenderer& AddSprite(Node& parent, const std::string& sprite, Vec2 position, float pixelsPerUnit = 50) {
    auto& renderer =
        parent.AddChild(sprite).SetLocalPosition(position.x, position.y).Add<SpriteRenderer>(Sprite::Named(sprite));
    renderer.pixelsPerUnit = pixelsPerUnit;
    return renderer;
}

// Gives an item the states for the Throw and Item pages. A track's last key falls on its state's
// length, so ChestOpen, which rocks to 9, -9 and 5, is upright again when it ends at 0.6.
Animator& AddItemAnimator(Node& item) {
    auto& animator = item.Add<Animator>();
    animator.AddState(ItemAnimKey::Idle, 0);
    animator.AddState(ItemAnimKey::Create, 0.3f).Scale(item, {{0, 0.45f}, {0.3f, 1, Ease::OutBack}});
    animator.AddState(ItemAnimKey::ChestOpen, 0.6f)
        .Rotate(item, {{0, 0}, {0.1f, 9}, {0.25f, -9}, {0.4f, 5}, {0.6f, 0}});
    return animator;
}

void FillKeys(const Page& page) {
    Node& cat = AddSprite(page.world, "item_lucky_cat", {0, 0}).GetNode();
    cat.Add<Player>().rgd = cat.Add<Rigidbody2D>();
    cat.Add<DuplicateTest>();
}

void FillThrow(const Page& page) {
    auto& test = page.world.Add<ParabolaTest>();
    test.startPoint = AddSprite(page.world, "item_fruit_basket", {-2, 0}).GetNode();
    test.endPoint = AddSprite(page.world, "board_tile", {2, 0}).GetNode();
    SpriteRenderer& apple = AddSprite(page.world, "item_apple", {-2, 0});
    // The apple starts at the basket's own position, so it needs a higher order to be drawn over
    // it.
    apple.sortingOrder = 1;
    test.MoveObject = AddItemAnimator(apple.GetNode());
    page.AddButton("Move", test, &ParabolaTest::Move);
    page.AddButton("Reset", test, &ParabolaTest::ResetPosition);
}

void FillItem(const Page& page) {
    auto& test = page.world.Add<AnimationTest>();
    Node& chest = AddSprite(page.world, "item_supply_chest", {0, 0}, 32).GetNode();
    test._anim = AddItemAnimator(chest);
    test._startHint = [&chest] { return TweenPunchScale(chest, Vec3(0.25f), 0.8, 4); };
    page.AddButton("Chest open", test, &AnimationTest::PlayChestOpen);
    page.AddButton("Merge hint", test, &AnimationTest::PlayMergeHint);
}

void FillSparks(const Page& page) {
    Node& wallet = kit::Icon(page.canvas, "Target", "item_coin_purse", {300, 300, 180, 180}).GetNode();
    // At 14 particles a second that live 1.2 to 1.6 seconds, about 20 coins are under way once the
    // stream is steady.
    auto& coins = kit::Group(page.canvas, "Coins", {-250, -250, 0, 0})
                      .Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite::Named("top_coin")},
                                                            .rate = 14,
                                                            .duration = 1,
                                                            .loop = true,
                                                            .lifetime = {1.2f, 1.6f},
                                                            .size = {50, 70}});
    coins.AttractTo(wallet);
    page.canvas.Add<EffectTest>()._attractor = coins;
}

void FillTweens(const Page& page) {
    constexpr kit::Box kRewardStart{-380, -320, 110, 110};
    auto& test = page.canvas.Add<SImpleTest>();
    test.first = "Items/item_apple.png";
    test.second = "Items/item_banana.png";
    test.target = kit::Icon(page.canvas, "Picture", "item_apple", {-240, 200, 260, 260});
    test._animText = kit::PlainLabel(page.canvas, "Number", "0", {240, 200, 360, 140}, kit::kHeading.Sized(96));
    test.rewardEndPos = kit::Icon(page.canvas, "Purse", "item_coin_purse", {360, -120, 180, 180}).GetNode();
    test.reward = kit::Icon(page.canvas, "Reward", "top_coin", kRewardStart).GetNode();
    page.AddButton("First", test, &SImpleTest::ToFirst);
    page.AddButton("Second", test, &SImpleTest::ToSecond);
    page.AddButton("Roll", test, &SImpleTest::DoText);
    // The start is read now, before any flight has moved the reward; putting it back first lets
    // every tap fly from the same place.
    page.AddButton("Fly", [&test, start = test.reward->AnchoredPosition()] {
        test.reward->SetAnchoredPosition(start);
        test.PlayReward();
    });
    page.AddButton("Start timer", test, &SImpleTest::StartTimer);
    page.AddButton("Stop timer", test, &SImpleTest::StopTimer);
}

void FillSnap(const Page& page) {
    constexpr int kCards = 12;
    auto& test = page.canvas.Add<SnapScrollTest>();
    test._scrollView = kit::ScrollRow(page.canvas, "Cards", {0, 100, 1000, 320});
    // Cards are numbered from 0, so the number shown is the index in _items and 11 is the last
    // one.
    for (int i = 0; i < kCards; ++i) {
        test._items.push_back(kit::Card(*test._scrollView->content, "Card", kit::Sized(240, 280)));
        kit::PlainLabel(*test._items.back(), "Index", std::to_string(i), kit::Fill(), kit::kHeading.Sized(96));
    }
    test._input = kit::TextField(page.canvas, "Input", "", {0, -200, 300, 100});
    test._input->content = InputField::Content::Integer;
    page.AddButton("Snap to", test, &SnapScrollTest::SnapTo);
}

void FillArea(const Page& page) {
    constexpr float kPixelsPerUnit = 130;
    auto& test = page.world.Add<WorldObjectAnimTest>();
    test.GoBefore = page.world.AddChild("Before");
    test.GoAfter = page.world.AddChild("After").SetActive(false);
    // Both lists get their sprites in the same order and place: entry 0 is the bees on either
    // side, 1 the books, 2 the fountain. The first pair is spelled out to give the others their
    // type.
    for (const auto& [spot, x] : {std::pair{"bees", -3.4f}, {"books", 0.0f}, {"fountain", 3.4f}}) {
        test.BeforeSprites.push_back(AddSprite(*test.GoBefore, std::string("ruin_") + spot, {x, 0}, kPixelsPerUnit));
        test.AfterSprites.push_back(AddSprite(*test.GoAfter, std::string("quest_") + spot, {x, 0}, kPixelsPerUnit));
    }
    test.questMark = page.world.AddChild("QuestMark").SetLocalPosition(0, 2.8f);
    test.buttonObj = AddSprite(page.world, "IconStar", {-4, -3.6f}, 100).GetNode();
    page.AddButton("Restore", test, &WorldObjectAnimTest::PlayChangeAreaAnim);
    page.AddButton("Reset", test, &WorldObjectAnimTest::ResetWorldObject);
    page.AddButton("To the mark", test, &WorldObjectAnimTest::GoForQuestMark);
}

SkeletonAnimation& AddCat(Node& world) {
    Node& node = world.AddChild("Cat").SetLocalPosition(0, -3.4f).SetLocalScale(1.6f);
    // Must come before the lookup below, since nothing else here gives the node a
    // SkeletonAnimation.
    CatRig::AddToWorld(node);
    auto& cat = *node.GetComponent<SkeletonAnimation>();
    Skeleton& skeleton = cat.GetSkeleton();
    // The cat wears a copy, so that changing its skin leaves the one in the skeleton's data as it
    // is.
    skeleton.SetSkin(MakeShared<Skin>(*skeleton.Data().FindSkin("prefab")));
    return cat;
}

void FillMoods(const Page& page) {
    auto& test = page.world.Add<SpineAnimTester>();
    test._skeletonAnimation = AddCat(page.world);
    // The action keeps its own copy of i, the index of the name on its button.
    for (int i = 0; i < std::ssize(test.AllAnimNames); ++i)
        page.AddButton(test.AllAnimNames.at(i), [&test, i] { test.PlayAnimation(i); });
}

void FillSkins(const Page& page) {
    auto& test = AddCat(page.world).GetNode().Add<SpineSkinTester>();
    for (const auto& [part, skin] :
         {std::pair{"skin", "calico"}, {"eye", "moon"}, {"nose", "pink"}, {"mouth", "cheery"}, {"acc_cap", "beret"}})
        test.SkinSetNameInputs.Set(part, skin);

    Text& shown = kit::PlainLabel(page.canvas, "Preset", "", {0, -410, 600, 60});
    // The counter is shared because the action cannot change its own captures and may be copied.
    // With three presets the taps give 0, 1, 2 and then 0 again; the list must not be empty, or
    // the remainder has no divisor.
    page.AddButton("Next preset", [&test, &shown, next = MakeShared<size_t>(0)] {
        const std::string& preset = test.Presets.at((*next)++ % test.Presets.size());
        shown.SetText("Preset " + preset);
        test.ChangeSkinByData(preset);
    });
    page.AddButton("All inputs", test, &SpineSkinTester::ChangeAllSkin);
    page.AddButton("Only the cap", [&test] { test.ChangeSkinSet("acc_cap"); });
}

struct PageRecipe {
    const char* name;
    const char* hint;
    void (*fill)(const Page&);
};

// The order here is the order of the tabs, and the first entry is the page shown at the start.
constexpr PageRecipe kPages[] = {
    {"Keys", "Steer with the arrow keys, or with W, A, S and D.", FillKeys},
    {"Throw", "The arc of a newly made item.", FillThrow},
    {"Item", "An animator's trigger and a tween.", FillItem},
    {"Sparks", "Particles that are drawn to a target.", FillSparks},
    {"Tweens", "Sprites by address, rolling digits, a flight and a timer.", FillTweens},
    {"Snap", "Type a card's number and scroll to it.", FillSnap},
    {"Area", "A restoration. Reset once after each.", FillArea},
    {"Moods", "Each plays once, and the cat idles again.", FillMoods},
    {"Skins", "The table's presets, and parts chosen by hand.", FillSkins},
};

Node& AddPage(Node& root, const PageRecipe& recipe) {
    Node& page = root.AddChild(recipe.name);
    Node& canvas = kit::Layer(page, "Canvas", kit::Order::Board);
    kit::PlainLabel(canvas, "Hint", recipe.hint, {0, -430, 1000, 100, Anchor::Top});
    // The Page is a temporary that ends with this call, so the actions made by the fill functions
    // capture testers and nodes, never the page.
    recipe.fill({page.AddChild("World"), canvas,
                 kit::Grid(canvas, "Buttons", {0, 250, 1020, 300, Anchor::Bottom}, kButtonSize)});
    return page;
}

}  // namespace

void BuildTestScene(Node& root) {
    root.AddChild("Camera").Add<Camera>().backgroundColor = kit::kBiscuit;
    std::vector<Ref<Node>> pages;
    for (const PageRecipe& recipe : kPages) pages.push_back(AddPage(root, recipe));

    constexpr Vec2 kTab{220, 100};
    Node& menu = kit::Layer(root, "Menu", kit::Order::Hud);
    // Nine tabs in three columns: 3 * 220 + 2 * 10 = 680 fits the width of 700, and as many rows
    // take 320 of 330. A tenth page would need a taller box.
    AddTabs(kit::Grid(menu, "Tabs", {-370, -210, 700, 330, Anchor::TopRight}, kTab, {10, 10}, 3), pages, kTab);
}

}  // namespace game::devtools
