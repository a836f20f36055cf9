/*
 * These tests run the driver on the sample scene, both by direct calls and through the text
 * commands. The fixture sets the start scene before the first Play() creates the game. Button
 * presses are checked through the device store, where the scene counts clicks under each button's
 * name. Direct calls measure heights upwards from the bottom, commands downwards from the top.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/play/DriverCommands.h"
#include "tests/play/PlayTest.h"
#include "tests/play/SampleScene.h"

namespace game {
namespace {

using Json = nlohmann::json;

class DriverTest : public PlayTest {
protected:
    DriverTest() { options_.start = LoadSampleScene; }

    // Gives the answers in the order of the commands. The game has quit when this returns, because
    // RunDriverCommands quits at the end of its input, so it comes last in a test that drives the
    // game.
    std::vector<Json> Run(const std::string& script) {
        std::istringstream commands(script);
        std::stringstream output;
        RunDriverCommands(Play(), commands, output);
        std::vector<Json> answers;
        for (std::string line; std::getline(output, line);) answers.push_back(Json::parse(line));
        return answers;
    }
};

// Counts the fully opaque pixels of exactly this colour from row `top` up to, but not including,
// `bottom`. Blended edge pixels do not count.
int CountPixels(const Bitmap& picture, int top, int bottom, uint32_t rgb) {
    const auto row = [&](int y) { return picture.pixels.begin() + y * picture.width; };
    return static_cast<int>(std::count(row(top), row(bottom), 0xFF000000 | rgb));
}

TEST_F(DriverTest, TapsReachOnlyWhatAPlayerCouldReach) {
    Play().TapText("Open");
    // The popup's picture covers the whole canvas, so the row beneath it cannot be tapped.
    EXPECT_THROW(Play().Tap("List/Row1"), std::runtime_error);
    Play().Tap("Popup/Close");
    EXPECT_FALSE(Play().Find("Popup"));

    // Eight rows of 140 come before Row 9 and already exceed the list's height of 900, so it only
    // shows after the drag.
    EXPECT_FALSE(Play().Shows("Row 9"));
    Play().Drag(*Play().Find("Row5"), *Play().Find("Row1"));
    Play().TapText("Row 9");
    EXPECT_EQ(Play().Store("Row9"), "1");
    // The drag began on Row5, and it must not count as a click there.
    EXPECT_EQ(Play().Store("Row5"), std::nullopt);
}

TEST_F(DriverTest, RestartKeepsTheDataFolderAndTheClock) {
    Play().Tap("Row1");
    const DateTime before = DateTime::Now();
    Play().Wait(60);
    EXPECT_EQ(DateTime::Now(), before.AddSeconds(60));

    Play().Restart(TimeSpan::FromHours(2));
    // 7260 is the minute waited plus the two hours given to Restart.
    EXPECT_NEAR((DateTime::Now() - before).TotalSeconds(), 7260, 0.1);
    Play().Tap("Row1");
    // The second tap adds to the 1 stored before the restart; a fresh data folder would give "1"
    // again.
    EXPECT_EQ(Play().Store("Row1"), "2");
}

TEST_F(DriverTest, PicturesShowEveryScriptOutlinedAndSurviveARestart) {
    const Bitmap picture = Play().Capture();
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(540, 960));
    EXPECT_EQ(picture.At(2, 2), 0xFFF3D9B8);
    // The picture has half the canvas's scale. The first greeting is centred 260 below the top,
    // which is row 130, so its band of 50 rows starts at 105. Each next greeting is 100 lower, or
    // 50 rows here.
    int top = 105;
    for (const uint32_t outline : {0x6B4229u, 0x2B6FA8u, 0xB8435Au, 0x3F7A2Bu}) {
        EXPECT_GT(CountPixels(picture, top, top + 50, outline), 500) << top;
        EXPECT_GT(CountPixels(picture, top, top + 50, 0xFFFFFF), 200) << top;
        top += 50;
    }
    EXPECT_LE(Play().DrawCalls(), 2);

    Play().Restart();
    EXPECT_TRUE(Play().Capture().pixels == picture.pixels);

    // With the variable set, this also leaves a picture of the open popup. The wait of 0.4 seconds
    // outlasts the popup's growth of 0.3.
    if (const char* file = std::getenv("QUINDLEBROOK_SAMPLE_SHOT")) {
        Play().Tap("Open");
        Play().Wait(0.4);
        Play().Shot(file);
    }
}

TEST_F(DriverTest, CommandsCountFromTheTopLeftAndEndWithTheGame) {
    const std::vector<Json> answers = Run("ui\ntap 540 1740\nstore Open\nstore Close\nerrors\nquit\nwait 1\n");
    // Seven commands give six answers, because nothing is read after "quit". The tap hits the
    // middle of the Open button: 320 + 220 = 540 and 1670 + 70 = 1740.
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_THAT(answers[0]["elements"].get<std::vector<Json>>(),
                testing::Contains(Json::parse(R"({"path":"Sample/Canvas/Open","text":"Open",
        "rect":[320,1670,440,140],"button":true,"reachable":true})")));
    EXPECT_EQ(answers[2]["value"], "1");
    EXPECT_EQ(answers[3], Json::parse(R"({"ok":true,"value":null})"));
    EXPECT_EQ(answers[4]["errors"], Json::array());
    EXPECT_EQ(answers[5]["quit"], true);
}

TEST_F(DriverTest, ASlowDragLeavesTheListWhereItIsLetGoAndAQuickOneLetsItGlide) {
    const auto rowHeight = [&] { return Driver::PositionOf(*Play().Find("Row5")).y; };
    const float start = rowHeight();
    const DateTime before = DateTime::Now();
    // 300 units in two seconds is slow enough that the list should stop within 20 units of where
    // it is let go. The quick drag below must carry it more than 40 beyond.
    Play().Drag({540, start}, {540, start + 300}, 2);
    EXPECT_GE((DateTime::Now() - before).TotalSeconds(), 2);
    Play().Wait(1);
    EXPECT_NEAR(rowHeight(), start + 300, 20);

    const float quick = rowHeight();
    Play().Drag({540, quick}, {540, quick + 300});
    Play().Wait(1);
    EXPECT_GT(rowHeight(), quick + 340);
}

TEST_F(DriverTest, SuspendPassesTimeWithoutFramesAndDragTakesTheTimeItIsGiven) {
    // Starts the game first, so that its starting frames and time stay out of the readings below.
    Play();
    const DateTime before = DateTime::Now();
    const int64_t frames = Time::FrameCount();

    const std::vector<Json> answers = Run("suspend 7200\ndrag 540 1000 540 700 2\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], Json::parse(R"({"ok":true})"));
    EXPECT_EQ(answers[1], Json::parse(R"({"ok":true})"));
    // The game saw only the frames of the drag and of the closing, at its usual pace.
    const int64_t framesRun = Time::FrameCount() - frames;
    EXPECT_GE(framesRun, 2 * Driver::kFramesPerSecond);
    EXPECT_LT(framesRun, 3 * Driver::kFramesPerSecond);
    // Taking the frames' share off the time passed must leave just the 7200 suspended seconds. Had
    // the suspension run frames, the difference would shrink.
    EXPECT_NEAR((DateTime::Now() - before).TotalSeconds() - static_cast<double>(framesRun) / Driver::kFramesPerSecond,
                7200, 1e-6);
}

TEST_F(DriverTest, AFaultyCommandIsRefusedAndTheRunGoesOn) {
    for (const Json& answer :
         Run("dance\ntap 1\ntap a b\nwait -1\nwait nan\nfocus maybe\nshot /no/such/folder.png\n\xFF\n"
             "suspend -1\nsuspend\ndrag 1 2 3\ndrag 1 2 3 4 -1\ndrag 1 2 3 4 5 6\n")) {
        EXPECT_EQ(answer["ok"], false) << answer;
        EXPECT_FALSE(answer.contains("quit"));
    }
    // Refused commands do not end the game, but the end of the input does.
    EXPECT_TRUE(Play().HasQuit());
}

}  // namespace
}  // namespace game
