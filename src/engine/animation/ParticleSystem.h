#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Random.h"
#include "engine/base/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Each particle takes its own value between the two.
struct Span {
    float min = 0, max = min;
};

/// How a ParticleSystem emits, in its node's own space. Templates name only what differs:
/// `{.sprites = {Sprite::Named("fx_star")}, .burst = 12, .speed = {200, 400}}`.
struct ParticleSettings {
    /// Each particle takes one of these, and one of the colours.
    std::vector<Sprite> sprites;
    std::vector<Color> colors = {Color::White()};
    /// Particles at the start, and then per second for `duration` seconds.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    bool loop = false;
    bool playOnEnable = true;

    Span lifetime{0.4f, 0.7f};
    Span speed{100, 300};
    /// Degrees, counter-clockwise from the right.
    Span direction{0, 360};
    /// Particles start this far out along their direction, and anywhere in a box of size `area` around the node.
    Span radius;
    Vec2 area{0, 0};
    /// The width.
    Span size{24, 40};
    Span rotation;
    /// Degrees a second.
    Span spin;
    Vec2 gravity{0, 0};
    /// How quickly speed dies away: it falls to about a third in 1 / drag seconds.
    float drag = 0;
    /// Factors over the fraction of a particle's life.
    Curve<float> sizeOverLife{{0, 1}};
    Curve<float> alphaOverLife{{0.6f, 1}, {1, 0}};
    Blend blend = Blend::Normal;
};

/// Emits short-lived sprites and draws them on the canvas. Playing reaches the systems below it too, so
/// an effect of several kinds of particle acts as one.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    /// Starts emitting from the beginning. Does nothing while the node is inactive.
    void Play();
    bool IsPlaying() const { return playing_; }
    /// Bends the path of every particle so that it dies at the target.
    void AttractTo(Ref<Node> target) { attractor_ = std::move(target); }

    ParticleSettings settings;
    /// Raised when emission is over and the last particle, here and below, has died.
    Signal<> stopped;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PopulateMesh(Mesh& mesh) override;
    bool IsAnimated() const override { return true; }

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin;
    };

    void Restart();
    void Step(float seconds);
    void Emit(int count);
    float Pick(Span span) { return random_.Range(span.min, span.max); }
    bool AnyPlayingBelow() const;

    std::vector<Particle> particles_;
    RandomGenerator random_;
    Ref<Node> attractor_;
    float time_ = 0;
    /// The fraction of a particle that the rate has earned but not yet emitted.
    float owed_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
