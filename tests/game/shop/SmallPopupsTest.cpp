/*
 * Plays the small popups around the shop: the review request, the missing gold notice, the cook
 * booster note and the board offer. SetUp enters the game as a regular player. The tests then
 * drive the popups by node paths and read the outcome from the user data, the opened links and the
 * node tree. TearDown requires that no popup is still registered with the back button, so a test
 * has to close what it opens.
 */
#include "game/core/assets/AddressableManager.h"
#include "game/shop/popups/BoardExpandPurchasePopup.h"
#include "game/shop/review/ReviewPopup.h"
#include "game/ui/BackButtonManager.h"
#include "tests/game/shop/ShopPlayTest.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class SmallPopupsTest : public ShopPlayTest {
protected:
    void SetUp() override { Enter(); }
    void TearDown() override { EXPECT_EQ(BackButtonManager::Instance()->PopupCount(), 0); }

    ReviewPopup& AskForReview() {
        ReviewPopup& popup =
            *AddressableManager::Instance()->InstantiateAsync("Review_Popup")->GetComponent<ReviewPopup>();
        popup.Init();
        Play().Wait(0.5);
        return popup;
    }
    static const std::vector<std::string>& Links() { return Services().Links().Opened(); }
};

TEST_F(SmallPopupsTest, OnlyTheStorePageSettlesTheReview) {
    // Cancel on the first page leads to a second one, which each round leaves by another button.
    // The three rounds together may open a single link, the mail.
    for (const char* wayOut : {"CloseButton", "Cancel", "Confirm"}) {
        AskForReview();
        TapAndWait("Review_Popup/Cancel");
        TapAndWait(std::string("Review_Popup/") + wayOut);
        EXPECT_FALSE(Play().Find("Review_Popup"));
    }
    // A mail link needs %20 for a space, since a plus sign there is read as a plus.
    EXPECT_THAT(Links(), ElementsAre(AllOf(StartsWith("mailto:"), HasSubstr("%20"), Not(HasSubstr("+")),
                                           HasSubstr(Player().FirebaseUID))));
    EXPECT_FALSE(User().IsCheckReview());

    AskForReview();
    TapAndWait("Review_Popup/Confirm");
    EXPECT_EQ(Links().back(), GameDefine::market_url_scheme_google_play);
    // Coming back with no time away shows that the flag was saved and not just set in memory.
    ComeBackAfter({});
    EXPECT_TRUE(User().IsCheckReview());
}

TEST_F(SmallPopupsTest, TheRatingGateLeadsToTheStorePageOrCloses) {
    // Refusing goes first, because the opened links and the review flag carry over from one round
    // to the next.
    for (const bool agrees : {false, true}) {
        AskForReview().OnButton_Review();
        EXPECT_FALSE(Play().Shows("popup_review")) << Play().DescribeUi();
        TapAndWait(agrees ? "Review_Popup/Confirm" : "Review_Popup/Cancel");
        EXPECT_EQ(User().IsCheckReview(), agrees);
        EXPECT_EQ(Links().empty(), !agrees);
    }
}

TEST_F(SmallPopupsTest, TheStoresOwnPromptFallsBackOnItsPage) {
    // The available case goes first, as a link opened by the fallback would stay in the list.
    for (const bool isAvailable : {true, false}) {
        Services().Review().SetAvailable(isAvailable);
        ReviewPopup& popup = AskForReview();
        popup.GoogleReviewCoroutine().Forget();
        Play().Wait(0.5);
        EXPECT_EQ(Log::TakeErrors().empty(), isAvailable);
        popup.OnButton_SendReview();
        Play().Wait(0.5);
        EXPECT_EQ(Links().empty(), isAvailable);
    }
}

TEST_F(SmallPopupsTest, MissingGoldLeadsToTheBoard) {
    UIManager::Instance()->OpenNotEnoughGoldPopup();
    TapAndWait("NotEnoughGoldPopup/CloseButton");
    EXPECT_FALSE(DataStack_InGame::Current()->IsIngame);
    UIManager::Instance()->OpenNotEnoughGoldPopup();
    TapAndWait("NotEnoughGoldPopup/GoToBoard");
    EXPECT_TRUE(DataStack_InGame::Current()->IsIngame);
}

TEST_F(SmallPopupsTest, TheBoostNoteIsKeptAndTheBoardOfferIsReleased) {
    for (int showing = 0; showing < 2; ++showing) {
        UIManager::Instance()->OpenCookBoosterPopup();
        TapAndWait("CookBoosterPopup/CloseButton");
    }
    const auto offer = AddressableManager::Instance()
                           ->InstantiateAsync("BoardExpandPurchasePopup")
                           ->GetComponent<BoardExpandPurchasePopup>();
    offer->Init();
    offer->SetActive(true);
    TapAndWait("BoardExpandPurchasePopup/CloseButton");
    // The handle turns false when the popup is destroyed, even though this variable still holds
    // it.
    EXPECT_FALSE(offer);
}

}  // namespace
}  // namespace game
