/*
 * Takes a running game from the title into play by waiting for its state to change and tapping
 * Play if needed. Each wait goes through Require, which turns a timeout into an exception that
 * describes the screen.
 */
#include "tests/play/EnterGame.h"

#include "game/boot/AppInstance.h"
#include "game/player/InfoManager.h"
#include "game/ui/DataStack_InGame.h"

namespace game {
namespace {

void Require(Driver& play, const std::string& what, const std::function<bool()>& condition) {
    if (!play.WaitUntil(condition))
        throw std::runtime_error(what + " did not come. On the screen:\n" + play.DescribeUi());
}

}  // namespace

void WaitForSave(Driver& play) {
    Require(play, "The save",
            [] { return AppInstance::Instance() && AppInstance::Instance()->GetCreateManagerDone(); });
}

void EnterGame(Driver& play) {
    constexpr const char* kPlayButton = "Title/Buttons/Play";
    WaitForSave(play);
    // Either outcome ends the wait: the game's data may already be there, and then there is no
    // button to tap.
    Require(play, "The sign-in", [&] { return DataStack_InGame::Current() || play.Find(kPlayButton); });
    if (play.Find(kPlayButton)) play.Tap(kPlayButton);
    Require(play, "The game", [&] { return DataStack_InGame::Current() && !play.Find("Canvas_Loading"); });
}

void EnterGameAsRegular(Driver& play, const Action& prepare) {
    WaitForSave(play);
    const Ptr<InfoManager> player = InfoManager::Instance();
    player->UserData->FinishCutScene();
    player->UserData->SetTutorialAllDone();
    // Runs after the tutorial flags are set, so it can override them, and before the save, so its
    // changes are stored.
    if (prepare) prepare();
    player->SaveAllLocalData();
    EnterGame(play);
}

}  // namespace game
