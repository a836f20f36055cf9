/*
 * Plays cutscenes in the running game: first the opening from the game's own table, then short
 * scripts written row by row. CutSceneTest taps the screen until the story is over and checks
 * which shots were seen, which events were sent and what is left behind. CutSceneScriptTest skips
 * the opening, replaces the CutScene table in Start and from then on steers the manager directly,
 * mainly with GoToNextShot. In both, the story counts as over once there is no current shot and no
 * fade image.
 */
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/world/story/CutSceneBubbleUI.h"
#include "game/world/story/CutSceneManager.h"
#include "game/world/story/DialogueSpeaker.h"
#include "tests/play/EnterGame.h"
#include "tests/play/PlayTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum CutSceneType;

// Where a tap goes when neither an answer nor the postcard's close button is up; it moves the
// story on.
constexpr Vec2 kStage{540, 700};
// Character numbers as they appear in a row's cast: "1;2" puts these two on stage.
constexpr int kMarmalade = 1, kBiscuit = 2;

class CutSceneTest : public PlayTest {
protected:
    // Entering the game brings up the opening, so a test body finds the story already running.
    CutSceneTest() { EnterGame(Play()); }

    static CutSceneManager& Story() { return *CutSceneManager::Instance(); }
    // The shot can be gone while the fade still covers the screen, so both are asked for.
    bool IsOver() { return !Story().CurrentShot() && !Play().Find("FadeImage"); }

    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& event : platform::Services::Current().Analytics().Recent()) {
            // The game sends other events as well; without this filter the exact lists expected
            // below would not match.
            if (event.name.starts_with("CUTSCENE_")) names.push_back(event.name);
        }
        return names;
    }

    /// Taps along at this pace, the postcard and the answer included, and answers the shots that were seen.
    std::set<int> TapThrough(std::string_view answer, int framesPerTap) {
        // Nothing here takes the callback off again, so it outlives this method and must share
        // ownership of the set. It looks at the end of a frame, because at one tap per frame a
        // shot may not last until the next.
        const auto seen = MakeShared<std::set<int>>();
        Engine::Current().On(FramePhase::End, [seen] {
            if (Story().CurrentShot()) seen->insert(Story().CurrentShot()->Order);
        });
        // The limit is 300 seconds of game time at either pace, since the counter grows by the
        // frames that are run.
        for (int frame = 0; !IsOver() && frame < 300 * Driver::kFramesPerSecond; frame += framesPerTap) {
            EXPECT_THAT(ListOverflowingTexts(), IsEmpty());
            // An answer comes before the postcard, and the bare stage is tapped when neither is
            // there.
            Ref<Node> target = Play().Find(answer);
            if (!target) target = Play().Find("CutSceneArticleUI/Close");
            Play().TapAt(target ? Driver::PositionOf(*target) : kStage);
            Play().RunFrames(framesPerTap);
        }
        return *seen;
    }

    void TapUntil(std::string_view path) {
        // Stops as soon as the path appears and leaves it untapped. The limit is 200 taps with 0.4
        // seconds between them, about 80 seconds.
        for (int taps = 0; taps < 200 && !Play().Find(path); ++taps) {
            const Ref<Node> close = Play().Find("CutSceneArticleUI/Close");
            Play().TapAt(close ? Driver::PositionOf(*close) : kStage);
            Play().Wait(0.4);
        }
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(Play().Find(path));
    }

    /// The shot that holds this line of the opening.
    static int ShotOf(std::string_view dialogKey) {
        for (const auto& row : Metadata::CutScene.GetAllInfos()) {
            if (row->dialog_key == dialogKey) return row->order;
        }
        throw std::invalid_argument("No such line");
    }

    void ExpectEndedOnceBy(const std::string& event) {
        ASSERT_TRUE(Play().WaitUntil([&] { return IsOver(); }));
        // The match is exact, so a second end or a skip on top of an end would show up as a third
        // event.
        EXPECT_THAT(Events(), ElementsAre("CUTSCENE_STARTED", event));
        EXPECT_TRUE(InfoManager::Instance()->UserData->CutScenePlayed());
        EXPECT_FALSE(Story().CutSceneCamera()->GetNode().ActiveSelf());
        for (const UiElement& element : Play().Ui()) EXPECT_THAT(element.path, testing::Not(HasSubstr("CutScene")));
    }
};

TEST_F(CutSceneTest, TheBoldAnswerPlaysThroughAtAReadersPace) {
    const std::set<int> seen = TapThrough("Answers/First", 90);
    EXPECT_TRUE(seen.contains(ShotOf("story_scone")));
    EXPECT_FALSE(seen.contains(ShotOf("story_naps_later")));
    ExpectEndedOnceBy("CUTSCENE_ENDED");
    // By now the whole branch has been played, so a text or picture of the story that could not be
    // found would be on record.
    EXPECT_THAT(Localization::MissingKeys(), testing::Not(Contains(HasSubstr("story"))));
    EXPECT_THAT(Assets::MissingSprites(), testing::Not(Contains(HasSubstr("story"))));
}

TEST_F(CutSceneTest, FranticTappingLosesNoLineOfTheSleepyAnswer) {
    const std::set<int> seen = TapThrough("Answers/Second", 1);
    for (const auto& row : Metadata::CutScene.GetAllInfos()) {
        // A camera effect carries no line that could be lost.
        if (row->type == CameraEffect) continue;
        // These two lines belong to the other answer. The comparison works both ways: they must
        // not have been seen, and the remaining lines must have been.
        const bool isBoldAnswer = row->dialog_key == "story_cheek" || row->dialog_key == "story_scone";
        EXPECT_EQ(seen.contains(row->order), !isBoldAnswer) << row->dialog_key;
    }
    ExpectEndedOnceBy("CUTSCENE_ENDED");
}

TEST_F(CutSceneTest, SkippingAtTheChoiceEndsOnceAndForGood) {
    TapUntil("Answers/First");
    Play().Tap("TopFrame/Skip");
    // The story is already being skipped, so these three calls must change nothing: no second
    // event and no way back to a shot.
    Story().Skip();
    Story().GoToNextShot();
    Story().GoToShot(ShotOf("story_cheek"));
    ExpectEndedOnceBy("CUTSCENE_SKIPPED");

    // A kill leaves what was saved before it, so the opening staying away shows that the skip was
    // stored in time.
    Play().KillAndRestart();
    EnterGame(Play());
    EXPECT_FALSE(Engine::Current().IsSceneLoaded("Scene_CutScene"));
}

/// Plays small cutscenes of its own on the real stage.
class CutSceneScriptTest : public CutSceneTest {
protected:
    // The scripts below fill these fields by position, so a new field belongs at the end. The
    // defaults give a line spoken by character 1, with 2 beside it and no feeling.
    struct Row {
        int order;
        CutSceneType type;
        int subType = 1;
        std::string cast = "1;2";
        int feeling = -1;
        int background = 1;
        /// The character at each place, when that is not the cast.
        std::string places;
        // Left unset, the first digit of the cast speaks, so a cast must begin with a one-digit
        // number; -1 means that nobody speaks.
        std::optional<int> speaker;
    };

    CutSceneScriptTest() {
        // The opening must be completely over before Start replaces the table it is played from.
        Play().Tap("TopFrame/Skip");
        EXPECT_TRUE(Play().WaitUntil([&] { return IsOver(); }));
    }

    /// The rows are shots 2 and up, between a usual opening and closing. The first of a cast speaks.
    void Start(std::vector<Row> script, bool closes = true) {
        // The last scripted shot points to this number even when closes is false. A script ending
        // at 5 then leads to a shot 6 that doesn't exist, which is how a broken chain is made.
        const int closing = script.back().order + 1;
        script.insert(script.begin(), {1, CameraEffect, 0});
        if (closes) script.push_back({closing, CameraEffect});
        // Starts with an empty row 0, so rows.size() numbers the real rows from 1.
        std::vector<TableRow> rows(1);
        for (const Row& row : script) {
            const auto text = [](auto number) { return std::to_string(static_cast<int>(number)); };
            rows.push_back({{"idx", text(rows.size())},
                            {"cutscene_number", "2"},
                            {"order", text(row.order)},
                            {"type", text(row.type)},
                            {"sub_type", text(row.subType)},
                            {"dialog_key", "story_kettle"},
                            {"character_idx", row.cast},
                            {"speaker_idx", row.speaker ? text(*row.speaker) : row.cast.substr(0, 1)},
                            {"speaker_feeling", text(row.feeling)},
                            {"character_location", row.places.empty() ? row.cast : row.places},
                            {"character_direction", "1;2"},
                            {"background", text(row.background)},
                            {"frame", ""},
                            {"effect_duration", "1"},
                            {"next_order", text(row.order == closing ? -1 : row.order + 1)}});
        }
        Metadata::CutScene.ClearDatas();
        Metadata::CutScene.Parsing(rows);
        Story().StartCutScene(2, [this] { ++endings_; });
        // Shot 1 passes without a tap, so a test begins at its own first row.
        ASSERT_TRUE(Play().WaitUntil([] { return Shot() == 2; }));
    }

    static int Shot() { return Story().CurrentShot() ? Story().CurrentShot()->Order : -1; }
    // Lists characters in the order of the manager's own slots, not of the cast. One that is still
    // fading out counts as on stage.
    static std::vector<int> OnStage() {
        std::vector<int> cast;
        for (const auto& speaker : Story()._characters) {
            if (speaker->GetNode().ActiveSelf()) cast.push_back(speaker->CharacterIdx());
        }
        return cast;
    }

    int endings_ = 0;
};

TEST_F(CutSceneScriptTest, AShotThatWasTappedAwayDoesNothingMore) {
    constexpr int kWait = 0, kShake = 5;
    // Three calls in a row lead from 2 over 3 and 4 to 5, before the waits and the shake have
    // ended. If one of them still acted later, the story would move on to 6 or the postcard of
    // shot 4 would open.
    Start({{2, CameraEffect, kWait},
           {3, CameraEffect, kShake},
           {4, CameraEffect, kWait},
           {4, Article},
           {5, Dialog},
           {6, Dialog}});
    for (int i = 0; i < 3; ++i) Story().GoToNextShot();
    Play().Wait(3);
    EXPECT_EQ(Shot(), 5);
    EXPECT_FALSE(Play().Find("CutSceneArticleUI"));
}

TEST_F(CutSceneScriptTest, OnlyALoneOrLastCameraEffectMovesOnByItself) {
    constexpr int kShake = 5;
    // Taken before the first shake, to show at the end that the shakes put the camera back.
    const Vec3 cameraAtRest = Story().CutSceneCamera()->GetNode().Position();
    // Shot 2 is nothing but a shake and passes untouched. Shots 3 and 4 pair a line with a shake,
    // and the single call made from 3 is enough to reach the end.
    Start({{2, CameraEffect, kShake}, {3, Dialog}, {3, CameraEffect, kShake}, {4, Dialog}, {4, CameraEffect, kShake}});
    Play().Wait(0.9);
    EXPECT_EQ(Shot(), 3);
    Story().GoToNextShot();
    Play().Wait(3);
    EXPECT_EQ(endings_, 1);
    EXPECT_EQ(Story().CutSceneCamera()->GetNode().Position(), cameraAtRest);
}

TEST_F(CutSceneScriptTest, TheCastChangesWithFadesAndTheBubbleKeepsToItsSpeaker) {
    constexpr int kAngry = 4, kGranny = 3;
    Start({{2, Dialog, 1, "1;2", kAngry}, {3, Dialog, 1, "3;1"}, {4, OutBubble_Left, 2}});
    const SkeletonPlayer& speaker = *Story().GetCurrentSpeaker()->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(speaker.AnimationName(), "03.anger");
    EXPECT_FLOAT_EQ(Story()._bubbleUI->_bubbleContainer->WorldRect().x, 0);
    // Lets the angry animation run out; the speaker must calm down without a new shot.
    Play().Wait(3);
    EXPECT_EQ(speaker.AnimationName(), "IDLE");

    Story().GoToNextShot();
    // Right after the change Biscuit is still fading out, so three are on stage. A second later
    // two are left, in slot order although the cast says 3;1.
    EXPECT_THAT(OnStage(), ElementsAre(kMarmalade, kBiscuit, kGranny));
    Play().Wait(1);
    EXPECT_THAT(OnStage(), ElementsAre(kMarmalade, kGranny));
    EXPECT_TRUE(Play().Shows("Granny"));

    Story().GoToNextShot();
    Play().Wait(1);
    // Scripted rows share the line story_kettle, so this word on screen would mean that the
    // thought is shown.
    EXPECT_FALSE(Play().Shows("kettle")) << "there are no thoughts off stage";
}

TEST_F(CutSceneScriptTest, ALineWithoutASpeakerTurnsTheBubblesLikeTheFirstEmptyPlace) {
    constexpr int kNobody = -1, kNoFeeling = -1, kLane = 1;
    const auto isTurned = [this] {
        Play().Wait(1);
        return Story()._bubbleUI->_normalBG->LocalScale().x < 0;
    };
    // Start gives the first place direction 1 and the second place direction 2, which turns the
    // bubble. In shot 2 the speaker, 1, stands second: turned. In shot 3 the first place is empty:
    // not turned. In shot 4 the second is empty: turned. Shot 5 has no empty place and keeps what
    // shot 4 left.
    Start({{2, Dialog, 1, "1;2", kNoFeeling, kLane, "2;1"},
           {3, OutBubble_Center, 1, "1;2", kNoFeeling, kLane, "-1;1;2", kNobody},
           {4, OutBubble_Center, 1, "1;2", kNoFeeling, kLane, "1;-1;2", kNobody},
           {5, OutBubble_Center, 1, "1;2", kNoFeeling, kLane, "1;2", kNobody}});
    EXPECT_TRUE(isTurned()) << "the speaker stands at a place that faces from the right";
    Story().GoToNextShot();
    EXPECT_FALSE(isTurned());
    Story().GoToNextShot();
    EXPECT_TRUE(isTurned());
    Story().GoToNextShot();
    EXPECT_TRUE(isTurned()) << "with no empty place the bubbles stay as they are";
}

TEST_F(CutSceneScriptTest, FaultyRowsAreLoggedAndTheStoryStillEnds) {
    // Leaves room for two, so the cast of three in shot 3 can't be placed.
    Story()._characters.resize(2);
    // Each shot brings one fault: the unknown character 9, a third character without room, the
    // unknown background 7, and after shot 5 a next shot that isn't there. TakeErrors empties the
    // log, so each check sees just the newest fault.
    Start({{2, Dialog, 1, "1;2;9"}, {3, Dialog, 1, "1;2;3"}, {4, Dialog, 1, "1;2", -1, 7}, {5, CameraEffect, 0}},
          false);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("[9]")));
    Story().GoToNextShot();
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("no room")));
    EXPECT_THAT(OnStage(), ElementsAre(kMarmalade, kBiscuit));
    Story().GoToNextShot();
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("[7]")));
    Story().GoToNextShot();
    Play().Wait(4);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("no shot 6")));
    EXPECT_EQ(endings_, 1);

    // No row belongs to cutscene 99. The callback must come all the same, or whoever waits for the
    // end would be stuck.
    Story().StartCutScene(99, [this] { ++endings_; });
    Play().Wait(1);
    EXPECT_THAT(Log::TakeErrors(), Contains(HasSubstr("no opening shot")));
    EXPECT_EQ(endings_, 2);
}

}  // namespace
}  // namespace game
