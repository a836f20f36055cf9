/*
 * Covers the cats of the world: their rig and skins, animations, patrols and seats, and the guests
 * of the café. The CharactersTest cases build a cat on a bare node from the real tables and let
 * time pass with RunFrame and RunFor. The CafeGuestsTest cases enter the whole game, change the
 * player's quest data and then have the guests brought up to date. Looks are mostly judged by the
 * name of the picture in a skeleton slot, so the expected strings must match the rig's own names.
 */
#include "engine/ui/Image.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/SpineConst.h"
#include "game/player/InfoManager.h"
#include "game/world/characters/AutoSkinChanger.h"
#include "game/world/characters/CatRig.h"
#include "game/world/characters/CharacterBehaviour.h"
#include "game/world/characters/CharacterBehaviourManager.h"
#include "game/world/characters/CharacterGuestManage.h"
#include "game/world/characters/CharacterManage.h"
#include "game/world/characters/CharacterObjectManage.h"
#include "game/world/characters/CharacterPatrolManage.h"
#include "game/world/characters/SpineExtensions.h"
#include "game/world/characters/SpineManage.h"
#include "tests/play/EnterGame.h"
#include "tests/play/PlayTest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RealTables.h"

namespace game {
namespace {

// Preset numbers in the real tables. The first look has a moustache; the second has a tiara and no
// moustache, which lets a test see old pieces disappear.
constexpr int kCaptain = 2, kDuchess = 5;

/// The name of the picture in a slot; empty when it shows nothing.
std::string Shown(SpineSkinChanger& cat, std::string_view slot) {
    // A slot the rig doesn't have throws at value(), so a misspelt name can't pass for an empty
    // slot. The reference cast throws too when the picture is not a SpritePicture.
    const Skeleton& skeleton = cat.Player().GetSkeleton();
    const auto image = skeleton.GetAttachment(skeleton.Data().FindSlot(slot).value());
    return image ? dynamic_cast<const SpritePicture&>(*image->picture).name : "";
}

class CharactersTest : public EngineTest {
protected:
    CharactersTest() { LoadRealTables(); }
    // The tables are shared by the whole process, so they are emptied again after a test.
    ~CharactersTest() override { Metadata::Clear(); }

    // These three depend on each other in the order of declaration. They are also initialised
    // before the constructor's body, so the cat is built before the tables are loaded.
    Node& node_ = Node::Create("Cat");
    SpineSkinChanger& cat_ = CatRig::AddToWorld(node_);
    SkeletonPlayer& player_ = cat_.Player();
};

TEST_F(CharactersTest, TheRigHasEverySkinAndAnimationThatIsAskedFor) {
    const SkeletonData& rig = player_.GetSkeleton().Data();
    const TableRows rows = RealRows("CharacterPreset");
    // Row 0 is passed over. Elsewhere a filled cell names a skin as column/value: the value
    // persian in the column skin would ask for skin/persian.
    for (const TableRow& row : std::span(*rows).subspan(1)) {
        for (const auto& [part, value] : row) {
            if (part == "idx" || part == "character_type" || part == "spine" || value.empty()) continue;
            EXPECT_TRUE(rig.FindSkin(part + "/" + value)) << part << "/" << value;
        }
    }
    // IDLE and Idle are two names and both are needed: a patrol rests in Idle, while an inserted
    // animation falls back to IDLE.
    for (const char* name : {"IDLE", "Idle", "SIT", "walk", "01.Happy", "02.sad", "03.anger", "04.embarrassed",
                             "05.surprise", "06.curious"}) {
        EXPECT_TRUE(rig.FindAnimation(name)) << name;
    }
}

TEST_F(CharactersTest, DressingReplacesTheWholeLookAndOnlyWhenThePresetChanges) {
    cat_.SetCharacterSkin(kCaptain);
    EXPECT_EQ(Shown(cat_, "moustache"), "cat_moustache_walrus");
    // kHeight counts hundredths of a world unit, and the node stands at the origin, so the top of
    // the bounds should lie near kHeight / 100.
    EXPECT_NEAR(node_.GetComponent<SkeletonAnimation>()->Bounds().Max().y, CatRig::kHeight / 100, 0.3);

    // The skin must stay the same through a Reset, a second request for the preset already worn
    // and the unknown preset 999, with a single error logged for the three.
    const auto worn = player_.GetSkeleton().GetSkin();
    cat_.Reset();
    cat_.SetCharacterSkin(kCaptain);
    cat_.SetCharacterSkin(999);
    EXPECT_THAT(Log::TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(player_.GetSkeleton().GetSkin(), worn);

    cat_.SetCharacterSkin(kDuchess);
    EXPECT_EQ(Shown(cat_, "cap"), "cat_cap_tiara");
    EXPECT_EQ(Shown(cat_, "moustache"), "");
}

TEST_F(CharactersTest, ACardsCatCanBeDressedBeforeItIsFirstShown) {
    // The cat is dressed while its card is still inactive. The look has to survive the activation
    // and the first frame, when a late start-up step could undo it.
    Node& card = Node::Create("Card").SetActive(false);
    SpineSkinChanger& guest = CatRig::AddToCanvas(card);
    guest.SetCharacterSkin(kDuchess);
    card.SetActive(true);
    RunFrame();
    EXPECT_EQ(Shown(guest, "head"), "cat_persian_head");
}

TEST_F(CharactersTest, AnInsertedAnimationReturnsToWhatItInterrupted) {
    // A looping SIT is resumed. A 02.sad that doesn't loop gives way to IDLE if loopingOnly is set
    // and is resumed if it isn't. After 5 seconds 02.sad has run out, so there is nothing to go
    // back to and IDLE follows even without loopingOnly.
    const struct {
        const char* before;
        bool loops;
        double played;
        bool loopingOnly;
        const char* after;
    } cases[] = {
        {"SIT", true, 0.1, true, "SIT"},
        {"02.sad", false, 0.1, true, "IDLE"},
        {"02.sad", false, 0.1, false, "02.sad"},
        {"02.sad", false, 5, false, "IDLE"},
    };
    for (const auto& test : cases) {
        player_.State().SetAnimation(0, test.before, test.loops);
        RunFor(test.played);
        SpineExtensions::InsertAnimation(player_.State(), 0, SpineConst::AnimKey_Happy, test.loopingOnly);
        EXPECT_EQ(player_.AnimationName(), SpineConst::AnimKey_Happy);
        // Long enough for the inserted animation to end by itself.
        RunFor(2);
        EXPECT_EQ(player_.AnimationName(), test.after);
    }
}

TEST_F(CharactersTest, APlacedCatDressesItselfOrHides) {
    node_.Add<AutoSkinChanger>().PresetIdx = kDuchess;
    Node& undressed = Node::Create("Undressed");
    // This node gets neither a preset nor a cat, and the component switches it off within the
    // first frame.
    undressed.Add<AutoSkinChanger>();
    RunFrame();
    EXPECT_EQ(Shown(cat_, "cap"), "cat_cap_tiara");
    EXPECT_FALSE(undressed.ActiveSelf());
}

TEST_F(CharactersTest, TheSkinToolSwapsAndRemovesImages) {
    auto& tool = node_.Add<SpineManage>();
    tool.baseSkinName = "prefab";
    // The coin replaces the image in the head slot; the null sprite empties the tail slot.
    tool.m_pChangeSprite = {{Sprite::Named("item_coin"), "head", "head"}, {nullptr, "tail", "tail"}};
    tool.SetChange();

    const Skeleton& skeleton = player_.GetSkeleton();
    const auto head = skeleton.GetAttachment(*skeleton.Data().FindSlot("head"));
    EXPECT_EQ(head->size, Vec2(128));
    EXPECT_EQ(head->picture, tool.runtimeAtlas);
    EXPECT_EQ(Shown(cat_, "tail"), "");
}

TEST_F(CharactersTest, APatrolWalksRestsTurnsAndStartsOver) {
    auto& patrol = node_.Add<CharacterPatrolManage>();
    patrol.m_pPositionList = {{4, 0, 0}, {0, 0, 0}};
    patrol.m_fSpeed = 2;
    const struct {
        double after;
        float x;
        const char* animation;
        float facing;
    } steps[] = {{1, 2, "walk", -1}, {2, 4, "Idle", -1}, {2, 2, "walk", 1}, {2, 0, "Idle", 1}, {2, 2, "walk", -1}};
    for (const auto& step : steps) {
        RunFor(step.after);
        EXPECT_NEAR(node_.Position().x, step.x, 0.1);
        EXPECT_EQ(player_.AnimationName(), step.animation);
        EXPECT_EQ(node_.LocalScale().x, step.facing);
    }
}

TEST_F(CharactersTest, AGuestSitsBesideTheSeatUnlessFlipped) {
    auto& guest = node_.Add<CharacterBehaviour>();
    // With true the cat is mirrored and sits exactly on the given point. With false it keeps its
    // scale and sits 0.8 to the left: 2 becomes 1.2.
    guest.Sit({2, 1, 0}, true);
    EXPECT_EQ(node_.Position(), Vec3(2, 1, 0));
    EXPECT_EQ(node_.LocalScale().x, -1);
    guest.Sit({2, 1, 0}, false);
    EXPECT_FLOAT_EQ(node_.Position().x, 1.2f);
    EXPECT_EQ(node_.LocalScale().x, 1);
    EXPECT_EQ(player_.AnimationName(), "SIT");
}

using CafeGuestsTest = PlayTest;

TEST_F(CafeGuestsTest, TheGuestsFollowTheShownOrdersAndStayHidden) {
    EnterGameAsRegular(Play());
    const auto manager = Engine::Current().FindComponent<CharacterGuestManage>();
    const auto& guests = manager->GetCharacters();
    ASSERT_GE(guests.size(), 2u);
    EXPECT_TRUE(guests[0]->GetComponent<CharacterBehaviour>()->IsCurrentGuest());
    EXPECT_FALSE(guests[1]->GetComponent<CharacterBehaviour>()->IsCurrentGuest());

    // The remaining quests go to the guests in order, so quest 2 belongs to guests[1]. Writing the
    // list tells nobody, which is why QuestDone is raised by hand.
    InfoManager::Instance()->Quest->GetQuestDataItem()->RemainQuest = {1, 2};
    EventDelegateManager::Instance()->QuestDone();
    // Follows the tables from the order to its guest and on to that preset's skin; persian would
    // give cat_persian_head.
    const std::string fur = Metadata::CharacterPreset.GetInfo(Metadata::IngameQuest.GetInfo(2)->guest_idx)->skin;
    EXPECT_EQ(Shown(*guests[1], "head"), "cat_" + fur + "_head");

    const auto group = CharacterBehaviourManager::Instance();
    // No value and an empty list are different answers: there is no value before
    // MakeSitCharacters, and a list without anyone after it.
    EXPECT_FALSE(group->GetActiveCharacters());
    group->MakeSitCharacters(false);
    EXPECT_THAT(group->GetActiveCharacters(), testing::Optional(testing::IsEmpty()));
}

TEST_F(CafeGuestsTest, APlacedGuestShowsTheOrderOnceTheCafeHasRoom) {
    EnterGameAsRegular(Play());
    auto& placed = Node::Create("Placed").Add<CharacterObjectManage>();
    const auto order = Metadata::IngameQuest.GetInfo(1);
    // Guests count from 1, so as many are made as it takes to reach the order's own guest. The
    // images sit under the marks and nowhere else, so an image found below tells that a mark is
    // showing.
    for (int number = 1; number <= order->guest_idx; ++number) {
        Node& guest = placed.GetNode().AddChild("Guest");
        Node& mark = guest.AddChild("Mark");
        mark.AddChild("NeedItem").Add<Image>();
        guest.Add<CharacterManage>().m_pNeedItem = mark;
        placed.m_pNeedItemList.emplace_back(mark);
    }
    placed.Init();
    int& housingQuest = InfoManager::Instance()->OutGameQuest->dataItem->CurrentQuestIndex;

    // The limit itself is not enough: with the quest index equal to guest_idx the mark stays
    // hidden, and one more brings it up. housingQuest is a reference, so these lines change the
    // player's data directly.
    housingQuest = order->guest_idx;
    placed.UpdateCharacterActive(nullptr);
    EXPECT_FALSE(placed.GetNode().GetComponentInChildren<Image>());

    ++housingQuest;
    placed.UpdateCharacterActive(nullptr);
    EXPECT_EQ(placed.GetNode().GetComponentInChildren<Image>()->GetSprite().Name(),
              Metadata::IngameItem.GetInfo(order->need_item.at(0))->image);
}

}  // namespace
}  // namespace game
