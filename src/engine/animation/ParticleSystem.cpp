/*
 * Simulates sprites in the node's local space and builds their mesh. Restart begins a run and
 * registers Step, which moves and removes particles, emits new ones and raises stopped when this
 * system and those below it are done; PopulateMesh only reads the particles. Play restarts the
 * whole subtree, while disabling clears the particles without raising stopped.
 */
#include "engine/animation/ParticleSystem.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

/// After a stall, no more than this much time's worth of particles is emitted at once.
constexpr float kMaxEmissionStep = 0.25f;

/// Gives each system a seed of its own, the same in every run.
struct SeedCounter {
    uint64_t next = 0;
};

template <class T>
T PickOne(const std::vector<T>& options, RandomGenerator& random) {
    return options.empty() ? T() : options[random.Range(0, static_cast<int>(options.size()))];
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initialSettings)
    : settings(std::move(initialSettings)), random_(Engine::System<SeedCounter>().next++) {}

void ParticleSystem::Play() {
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::OnEnable() {
    Graphic::OnEnable();
    if (settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Graphic::OnDisable();
    particles_.clear();
    playing_ = emitting_ = false;
}

void ParticleSystem::Restart() {
    if (!IsActiveAndEnabled()) return;
    // Registered at each start, because the entry is dropped once the component is idle. Particles
    // of an earlier run stay and live out their time.
    AnimationSystem::Add(*this, [this](float seconds) { Step(seconds); });
    SetBlend(settings.blend);
    time_ = owed_ = 0;
    playing_ = emitting_ = true;
    Emit(settings.burst);
}

void ParticleSystem::Step(float seconds) {
    if (!playing_) return;
    // The exponential makes damping independent of the frame rate: two half steps damp as much as
    // one whole step.
    const float damping = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings.gravity * seconds) * damping;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (emitting_) {
        // The fraction is carried over: at a rate of 30, a step of 0.05 owes 1.5, emits 1 and
        // keeps 0.5, so the next such step emits 2.
        owed_ += settings.rate * std::min(seconds, kMaxEmissionStep);
        Emit(static_cast<int>(owed_));
        owed_ -= std::floor(owed_);
        time_ += seconds;
        if (time_ >= settings.duration) {
            time_ = 0;
            emitting_ = settings.loop;
            // With a duration of 0 every step ends a cycle, so repeating the burst here would emit
            // it in each frame.
            if (settings.loop && settings.duration > 0) Emit(settings.burst);
        }
    }
    if (emitting_ || !particles_.empty() || AnyPlayingBelow()) return;
    // Cleared before the signal, so that a handler of stopped can start a new run without it being
    // undone.
    playing_ = false;
    stopped.Raise();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = Pick(settings.direction) * kDegreesToRadians;
        const Vec2 heading(std::cos(angle), std::sin(angle));
        const Vec2 spot = settings.area * Vec2{random_.Value() - 0.5f, random_.Value() - 0.5f};
        // Braces evaluate in order, so with a fixed seed the order of these draws decides how each
        // particle turns out.
        particles_.push_back({.sprite = PickOne(settings.sprites, random_),
                              .color = PickOne(settings.colors, random_),
                              .position = spot + heading * Pick(settings.radius),
                              .velocity = heading * Pick(settings.speed),
                              .age = 0,
                              .lifetime = Pick(settings.lifetime),
                              .size = Pick(settings.size),
                              .rotation = Pick(settings.rotation),
                              .spin = Pick(settings.spin)});
    }
}

bool ParticleSystem::AnyPlayingBelow() const {
    return std::ranges::any_of(GetNode().GetComponentsInChildren<ParticleSystem>(),
                               [this](const auto& system) { return system.Get() != this && system->playing_; });
}

void ParticleSystem::PopulateMesh(Mesh& mesh) {
    const Vec2 goal = attractor_ ? Vec2(GetNode().InverseTransformPoint(attractor_->Position())) : Vec2(0);
    for (const Particle& particle : particles_) {
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const Vec2 natural = particle.sprite ? particle.sprite.Size() : Vec2(1);
        // The particle's size is its width, and the sprite keeps its proportions: 64 by 32 at size
        // 10 becomes 10 by 5, before sizeOverLife.
        const Vec2 size = natural / natural.x * particle.size * settings.sizeOverLife.Evaluate(life);
        const Color tint = GetColor().WithAlpha(Alpha() * settings.alphaOverLife.Evaluate(life));
        // Squaring life makes the pull start slowly: a quarter of the way at half life, all of it
        // at the end. The simulated position itself is left unchanged.
        const Vec2 position = attractor_ ? Lerp(particle.position, goal, life * life) : particle.position;

        const size_t first = mesh.vertices.size();
        mesh.AddSprite(particle.sprite, Rect::FromCenter({0, 0}, size), particle.color * tint);
        mesh.Transform(Affine::From(position, particle.rotation, {1, 1}), first);
    }
}

}  // namespace engine
