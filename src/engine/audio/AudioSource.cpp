/*
 * Turns the settings of a component into calls on the mixer, which holds the voices. A change of
 * volume, pitch or pause goes through ApplyControls, which overwrites the controls of all voices
 * of this source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.05f, kHighestPitch = 4;

Mixer& TheMixer() {
    return Engine::System<Mixer>();
}

}  // namespace

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyControls();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, kLowestPitch, kHighestPitch);
    ApplyControls();
}

void AudioSource::Play() {
    // The pause is lifted in either case, so that ApplyControls also lets paused one-shots go on.
    // The clip itself resumes only if its voice still exists; one-shots do not count here.
    const bool resumes = std::exchange(paused_, false) && TheMixer().HasVoice(*this, false);
    ApplyControls();
    if (resumes) return;
    TheMixer().Stop(*this, false);
    if (!clip || !IsActiveAndEnabled()) return;
    TheMixer().Start(*this, *clip, loop ? Mixer::Mode::Loop : Mixer::Mode::Once, {volume_, pitch_});
}

void AudioSource::PlayOneShot(Ptr<const AudioClip> shot) {
    if (shot && IsActiveAndEnabled()) TheMixer().Start(*this, *shot, Mixer::Mode::OneShot, {volume_, pitch_});
}

void AudioSource::Pause() {
    paused_ = true;
    ApplyControls();
}

void AudioSource::Stop() {
    paused_ = false;
    TheMixer().Stop(*this, true);
}

bool AudioSource::IsPlaying() const {
    return !paused_ && TheMixer().HasVoice(*this, true);
}

void AudioSource::ApplyControls() {
    TheMixer().SetControls(*this, {volume_, pitch_, paused_});
}

}  // namespace engine
