#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip, which may loop, and any number of overlapping one-shots. Volume and pitch apply at once to all that
/// it is sounding. Without a sound device it behaves the same, silently.
class AudioSource : public Component {
public:
    /// Both are read by Play.
    Ptr<const AudioClip> clip;
    bool loop = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);

    /// Goes on after a Pause; otherwise starts the clip from its beginning.
    void Play();
    void PlayOneShot(Ptr<const AudioClip> shot);
    void Pause();
    /// Ends the clip and the one-shots.
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    void ApplyControls();

    float volume_ = 1, pitch_ = 1;
    bool paused_ = false;
};

}  // namespace engine
