/*
 * Plays the game at random through the driver, to bring about states that no planned test would.
 * Act draws one action by weight and sometimes idles afterwards; the actions end in taps, drags,
 * keys, focus changes and clock jumps. PlayOnBoard falls back on PressButton, and that on
 * TapAnywhere, when there is nothing to act on. The actions leave notes in a short trail, which
 * tells what led up to a failure.
 */
#include "tests/play/stress/Monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/input/Input.h"
#include "game/board/BoardManage.h"
#include "game/player/InfoManager.h"
#include "game/ui/BackButtonManager.h"
#include "game/ui/DataStack_InGame.h"
#include "tests/play/autoplay/Autoplayer.h"

namespace game {
namespace {

constexpr size_t kTrailLength = 25;

bool IsBoardShowing() {
    const Shared<DataStack_InGame> scene = DataStack_InGame::Current();
    return scene && scene->IsIngame && BackButtonManager::Instance()->PopupCount() == 0;
}

int ItemAt(int slot) {
    return InfoManager::Instance()->Board->GetItemIndex_byKey(slot);
}

}  // namespace

void Monkey::Act() {
    static constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
        {48, &Monkey::PressButton}, {22, &Monkey::PlayOnBoard}, {8, &Monkey::TapAnywhere}, {12, &Monkey::DragAnywhere},
        {4, &Monkey::TurnWheel},    {2, &Monkey::PressBack},    {2, &Monkey::SwitchAway},  {2, &Monkey::ChangeClock},
    };
    int roll = random_.Range(0, 100);
    for (const auto& [percentage, action] : kPercentages) {
        // The weights add up to 100 and must go on doing so, or some rolls would do nothing. A
        // roll of 55 leaves 7 after the first weight and falls below 0 at the second, so it plays
        // on the board.
        if ((roll -= percentage) >= 0) continue;
        (this->*action)();
        break;
    }
    if (OneIn(3)) Dawdle();
}

void Monkey::PressButton() {
    std::optional<UiElement> choice;
    float bestScore = -1;
    for (const UiElement& element : play_.Ui()) {
        if (!element.button || !element.reachable) continue;
        // It never tires of closing, or it would spend its life in the item information.
        const bool isFresh = !presses_.contains(element.path) || element.node->Name() == "CloseButton";
        // The highest score wins, and earlier presses shrink it: after 3 presses a button scores
        // at most 1 / sqrt(4) = 0.5, so buttons seldom pressed come forward without shutting out
        // the others.
        const float score = random_.Value() / std::sqrt(isFresh ? 1.0f : 1.0f + presses_.at(element.path));
        if (score <= bestScore) continue;
        bestScore = score;
        choice = element;
    }
    if (!choice) return TapAnywhere();
    ++presses_[choice->path];
    // The note comes before the tap, so that the trail already names the press if the tap fails.
    Note("press " + choice->path);
    Tap(choice->rect.Center());
}

void Monkey::PlayOnBoard() {
    if (!IsBoardShowing()) return PressButton();
    const auto anySlot = [&] { return random_.Range(0, BoardDataItem::kSlotCount); };
    int from = anySlot(), to = anySlot();
    // An empty cell holds -1. After 4 more tries an empty one is accepted, so empty cells get
    // tapped and dragged too.
    for (int tries = 0; tries < 4 && ItemAt(from) == -1; ++tries) from = anySlot();
    // Half the time this looks for another cell with the same item, as a random pair would rarely
    // match. If 100 tries find none, the last cell drawn is used.
    for (int tries = OneIn(2) ? 100 : 0; tries > 0 && (to == from || ItemAt(to) != ItemAt(from)); --tries)
        to = anySlot();

    if (OneIn(2)) {
        Note(fmt::format("tap item {} in cell {}", ItemAt(from), from));
        return Tap(Autoplayer::CellPosition(from));
    }
    const bool stores = OneIn(8);
    Note(fmt::format("drag item {} from cell {} to {}", ItemAt(from), from, stores ? -1 : to));
    Drag(Autoplayer::CellPosition(from), stores ? Driver::PositionOf(*DataStack_InGame::Current()->InventoryButtonPanel)
                                                : Autoplayer::CellPosition(to));
}

void Monkey::TapAnywhere() {
    const Vec2 position = Anywhere();
    Note(fmt::format("tap {:.0f} {:.0f}", position.x, position.y));
    Tap(position);
}

void Monkey::DragAnywhere() {
    const Vec2 from = Anywhere(), to = Anywhere();
    Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    Drag(from, to);
}

void Monkey::TurnWheel() {
    Note("wheel");
    play_.Wheel(random_.Range(-8.0f, 8.0f));
}

void Monkey::PressBack() {
    Note("back key");
    play_.Key(Key::Escape);
}

void Monkey::SwitchAway() {
    Note("lose focus");
    play_.SetFocus(false);
    // The clock may jump while the game is out of focus, so that it meets the new time only on its
    // return.
    if (OneIn(2)) ChangeClock();
    play_.RunFrames(random_.Range(0, 20));
    play_.SetFocus(true);
}

void Monkey::ChangeClock() {
    constexpr int kReaches[] = {60, 600, 3600, 30 * 3600, 9 * 24 * 3600};
    // Drawing the reach first makes short jumps as likely as long ones; a single range of 9 days
    // would hardly ever give a minute.
    const int seconds = random_.Range(1, kReaches[random_.Range(0, static_cast<int>(std::size(kReaches)))]);
    // One jump in six goes backwards, by a quarter of the time: 3600 s becomes -900 s, and less
    // than 4 s becomes 0.
    const int change = OneIn(6) ? -seconds / 4 : seconds;
    Note(fmt::format("clock {:+} s", change));
    play_.Skip(TimeSpan::FromSeconds(change));
    play_.RunFrames();
}

void Monkey::Dawdle() {
    // An ad pays only for someone who sits through it.
    const bool watchesAd = play_.Find("AdSheet") && !OneIn(3);
    play_.RunFrames(random_.Range(1, 40) + (watchesAd ? 5 * Driver::kFramesPerSecond : 0));
}

void Monkey::Tap(Vec2 position) {
    play_.TapAt(position);
    // The repeats hit the same spot at most 7 frames apart, so they may land on whatever the first
    // tap has just opened.
    for (int repeats = OneIn(3) ? random_.Range(1, 4) : 0; repeats > 0; --repeats) {
        Note("  and again");
        play_.RunFrames(random_.Range(0, 8));
        play_.TapAt(position);
    }
}

void Monkey::Drag(Vec2 from, Vec2 to) {
    play_.Press(from);
    play_.MoveTo(to);
    // In 4 of 40 cases something else happens while the pointer is still down, to interrupt the
    // drag halfway; the release follows in any case.
    switch (random_.Range(0, 40)) {
        case 0: PressBack(); break;
        case 1: SwitchAway(); break;
        case 2: ChangeClock(); break;
        case 3: TurnWheel(); break;
        default: play_.RunFrames(random_.Range(0, 8));
    }
    play_.Release();
}

Vec2 Monkey::Anywhere() {
    return {random_.Range(0.0f, kScreenWidth), random_.Range(0.0f, kScreenHeight)};
}

void Monkey::Note(const std::string& action) {
    trail_.push_back(fmt::format("  {} {}", DateTime::Now().ToIsoString(), action));
    // Repeated taps and interruptions take entries of their own, so the trail may reach back over
    // fewer than 25 actions.
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

std::string Monkey::Trail() const {
    return fmt::format("{}\n", fmt::join(trail_, "\n"));
}

}  // namespace game
