// What moves by itself: idle motions, glows, particles and the pointing hand. Nothing here takes touches.
#pragma once

#include <string>

#include "game/ui/kit/Style.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game::kit {

// Each gives the node an Animator that owns its scale, position or rotation from then on, and answers the node.
Node& Pulse(Node& node, float amount = 0.08f, float seconds = 1);
Node& Bob(Node& node, float height = 12, float seconds = 1.6f);
Node& Spin(Node& node, float secondsPerTurn = 14);
/// Springs up to its size each time that it is shown.
Node& PopIn(Node& node, float delay = 0);
/// A window's entrance, each time that it is shown: gentler than PopIn, which suits small things.
Node& SpringIn(Node& node);
/// Fades in with all below it, each time that it is shown.
Node& FadeIn(Node& node);

/// A glow with slowly turning rays, to go behind a prize.
Node& Shine(Node& parent, std::string name, Box box, Color color = Color::Hex(0xFFE08A));

enum class Bits { Sparks, Stars, Puffs, Dots, Confetti, Hearts };
/// Throws its bits about `radius` far, each time that it is shown or played.
ParticleSystem& Burst(Node& parent, std::string name, Bits bits, float radius = 160, Vec2 position = {});
/// Sparks that keep twinkling within the box.
ParticleSystem& Twinkle(Node& parent, std::string name, Box box);

/// The pointing paw. Its node has no size and lies at the fingertip; it taps while the animator is enabled.
Animator& Hand(Node& parent, std::string name, Vec2 position = {});

}  // namespace game::kit
