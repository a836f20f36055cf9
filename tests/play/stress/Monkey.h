#pragma once

#include <deque>
#include <map>

#include "engine/base/Random.h"
#include "tests/play/Driver.h"

namespace game {

/// Taps, drags, scrolls, presses the back key, switches away and changes the clock at random, and hardly ever waits
/// for anything to land. It prefers the buttons that it has pressed least, so in time it gets everywhere.
class Monkey {
public:
    Monkey(Driver& play, uint64_t seed) : play_(play), random_(seed) {}

    void Act();

    /// How often it has pressed each button, by path.
    const std::map<std::string, int>& Presses() const { return presses_; }
    /// Its last few actions, a line each, for failure messages.
    std::string Trail() const;

private:
    void PressButton();
    void PlayOnBoard();
    void TapAnywhere();
    void DragAnywhere();
    void TurnWheel();
    void PressBack();
    void SwitchAway();
    void ChangeClock();
    void Dawdle();

    /// Once, or a few times in quick succession.
    void Tap(Vec2 position);
    /// Now and then something else happens while the finger is down.
    void Drag(Vec2 from, Vec2 to);
    Vec2 Anywhere();
    bool OneIn(int count) { return random_.Range(0, count) == 0; }
    void Note(const std::string& action);

    Driver& play_;
    RandomGenerator random_;
    std::map<std::string, int> presses_;
    std::deque<std::string> trail_;
};

}  // namespace game
