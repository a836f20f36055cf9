/*
 * Turns the held keys into a velocity once a frame; the body's own FixedUpdate turns that into
 * movement.
 */
#include "game/devtools/testers/Player.h"

#include "engine/input/Input.h"

namespace game::devtools {
namespace {

// The first match wins, so Down and Left held together give (0, -1).
Vec2 HeldDirection() {
    const auto isHeld = [](const char* arrow, const char* letter) {
        return Input::KeyHeld(arrow) || Input::KeyHeld(letter);
    };
    if (isHeld("Down", "S")) return {0, -1};
    if (isHeld("Up", "W")) return {0, 1};
    if (isHeld("Left", "A")) return {-1, 0};
    if (isHeld("Right", "D")) return {1, 0};
    return {0, 0};
}

}  // namespace

void Player::Update() {
    rgd->velocity = HeldDirection() * speed * Time::Delta();
    rgd->angularVelocity = 0;
    rgd->GetNode().SetLocalRotation(0);
}

}  // namespace game::devtools
