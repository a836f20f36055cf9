/*
 * Adds motion and particles to nodes. The motion helpers each add an Animator with a single state
 * and answer the node, so they can be wrapped around a builder call, as Shine does with Spin. The
 * particle builders fill a ParticleSettings and hand it to a new ParticleSystem. Keys are absolute
 * values rather than changes to what the node has, so a node should have its final place before it
 * is animated.
 */
#include "game/ui/kit/Effects.h"

#include "game/ui/kit/Kit.h"

namespace game::kit {
namespace {

constexpr Color kGlint = Color::Hex(0xFFF0B8);
constexpr Vec2 kHandSize{160, 192};
// A pivot in fractions of kHandSize, about 37 from the left and 171 from the bottom.
constexpr Vec2 kFingertip{0.23f, 0.89f};

AnimationClip& AddIdle(Node& node, float seconds) {
    return node.Add<Animator>().AddState("Idle", seconds).Loop();
}

ParticleSettings BurstOf(Bits bits, float radius) {
    constexpr float kDrag = 5;
    // Count and size both grow with the root of the radius, so a wide burst does not become
    // crowded: radius 160 gives 1 and radius 40 gives 0.5, which turns 12 sparks of 30 to 60 into
    // 6 of 15 to 30.
    const float scale = std::sqrt(radius / 160);
    ParticleSettings burst;
    // Under a drag proportional to speed, a particle travels at most its speed divided by the
    // drag. Radius 160 gives speeds of 400 to 880 and so distances of 80 to 176, or 0.5 to 1.1
    // times the radius.
    burst.speed = {radius * kDrag * 0.5f, radius * kDrag * 1.1f};
    burst.drag = kDrag;
    burst.lifetime = {0.45f, 0.75f};
    burst.sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0.4f}};
    const auto choose = [&](const char* sprite, int count, Span size, std::vector<Color> colors) {
        burst.sprites = {Sprite::Named(sprite)};
        // The cast rounds down: 9 puffs at radius 80 make 6.36 and so 6.
        burst.burst = static_cast<int>(static_cast<float>(count) * scale);
        burst.size = {size.min * scale, size.max * scale};
        burst.colors = std::move(colors);
    };
    switch (bits) {
        case Bits::Sparks: choose("fx_spark", 12, {30, 60}, {kWhite, kGlint, kHoney}); break;
        case Bits::Dots: choose("fx_dot", 14, {12, 24}, {kWhite, kGlint, kHoney}); break;
        case Bits::Puffs: choose("fx_puff", 9, {56, 92}, {kWhite, kCream}); break;
        case Bits::Hearts:
            choose("fx_heart", 8, {28, 48}, {kBerry, Color::Hex(0xF8A9B3)});
            // Positive is upwards, so hearts rise while confetti falls.
            burst.gravity = {0, 300};
            break;
        case Bits::Stars:
            choose("fx_star", 10, {28, 52}, {kHoney, Color::Hex(0xFFD557), kGlint});
            burst.spin = {-240, 240};
            break;
        case Bits::Confetti:
            choose("fx_confetti", 30, {14, 24}, {kBerry, kLeaf, kHoney, kSky, kPlum});
            // Confetti replaces the shared defaults set above: it lives longer, so that its fall
            // can be seen, and its single size key keeps it from shrinking.
            burst.lifetime = {1.1f, 1.8f};
            burst.rotation = {0, 360};
            burst.spin = {-420, 420};
            burst.gravity = {0, -1100};
            burst.sizeOverLife = {{0, 1}};
            break;
    }
    return burst;
}

}  // namespace

Node& Pulse(Node& node, float amount, float seconds) {
    // The first and last keys are equal, so the loop has no jump. With the default amount the
    // scale peaks at 1.08 halfway.
    AddIdle(node, seconds).Scale(node, {{0, 1}, {seconds / 2, 1 + amount}, {seconds, 1}});
    return node;
}

Node& Bob(Node& node, float height, float seconds) {
    // The resting place is read once, here; a later move of the node is overridden by the clip.
    const Vec2 rest = node.AnchoredPosition();
    AddIdle(node, seconds).Move(node, {{0, rest}, {seconds / 2, rest + Vec2(0, height)}, {seconds, rest}});
    return node;
}

Node& Spin(Node& node, float secondsPerTurn) {
    // A full turn ends where it began, and the linear ease keeps the speed even across the loop's
    // seam.
    AddIdle(node, secondsPerTurn).Rotate(node, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}});
    return node;
}

Node& PopIn(Node& node, float delay) {
    // The delay is part of the state: with 0.2 the state lasts 0.5 seconds and growth starts at
    // 0.2.
    const float end = delay + 0.3f;
    node.Add<Animator>().AddState("PopIn", end).Scale(node, {{delay, 0}, {end, 1, Ease::OutBack}});
    return node;
}

Node& SpringIn(Node& node) {
    // Uses the same keys and length as the window in AnimatePopup, so popups with and without the
    // animator open alike.
    node.Add<Animator>()
        .AddState("SpringIn", kPopupOpenSeconds)
        .Scale(node, {{0, 0.8f}, {kPopupOpenSeconds, 1, Ease::OutBack}});
    return node;
}

Node& FadeIn(Node& node) {
    constexpr float kSeconds = kPopupOpenSeconds / 2;
    auto& group = node.GetOrAdd<CanvasGroup>();
    node.Add<Animator>()
        .AddState("FadeIn", kSeconds)
        .Animate(group, &CanvasGroup::SetAlpha, {{0, 0}, {kSeconds, 1, Ease::OutQuad}});
    return node;
}

Node& Shine(Node& parent, std::string name, Box box, Color color) {
    Node& shine = Group(parent, std::move(name), box);
    Spin(Picture(shine, "Rays", "kit_rays", Fill(), color).GetNode());
    // The glow is inset by 12% of the width on each side, 48 for a width of 400, and stays still
    // because only the rays turn.
    Picture(shine, "Glow", "kit_glow", Fill(shine.Size().x * 0.12f), color);
    return shine;
}

ParticleSystem& Burst(Node& parent, std::string name, Bits bits, float radius, Vec2 position) {
    return Group(parent, std::move(name), {position.x, position.y}).Add<ParticleSystem>(BurstOf(bits, radius));
}

ParticleSystem& Twinkle(Node& parent, std::string name, Box box) {
    Node& node = Group(parent, std::move(name), box);
    ParticleSettings twinkle;
    twinkle.sprites = {Sprite::Named("fx_spark")};
    twinkle.colors = {kWhite, kGlint};
    twinkle.area = node.Size();
    // Grows with the side rather than the area: a box of 400 x 400 gives 8, and one of 200 x 200
    // or less gives the minimum of 4.
    twinkle.rate = std::max(4.0f, std::sqrt(twinkle.area.x * twinkle.area.y) / 50);
    twinkle.duration = 1;
    twinkle.loop = true;
    twinkle.lifetime = {0.7f, 1.1f};
    twinkle.speed = {0, 12};
    twinkle.size = {24, 48};
    twinkle.sizeOverLife = {{0, 0}, {0.5f, 1}, {1, 0}};
    return node.Add<ParticleSystem>(std::move(twinkle));
}

Animator& Hand(Node& parent, std::string name, Vec2 position) {
    Node& hand = Group(parent, std::move(name), {position.x, position.y});
    Node& paw = Picture(hand, "Paw", "kit_hand", Sized(kHandSize.x, kHandSize.y)).GetNode().SetPivot(kFingertip);
    // With the pivot on the fingertip, position zero puts the fingertip exactly on the hand's
    // node, and the tap scales around it.
    paw.SetAnchoredPosition({0, 0});
    // The animator sits on the outer node but moves only the paw, so the outer node can be placed
    // or moved freely.
    auto& animator = hand.Add<Animator>();
    animator.AddState("Tap", 0.9f)
        .Loop()
        .Move(paw, {{0, {0, 0}}, {0.45f, {16, -30}}, {0.9f, {0, 0}}})
        .Scale(paw, {{0, 0.92f}, {0.45f, 1.05f}, {0.9f, 0.92f}});
    return animator;
}

}  // namespace game::kit
