#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundStream.h"
#include "engine/base/Signal.h"

namespace engine {

class AudioSource;

/// The engine system that sums the voices of all audio sources. Until the host opens the device, voices run on frame
/// time and no samples are read. With it, each voice decodes its clip on the device's thread, outside the lock that
/// the main loop takes, so that no frame waits for a decoder.
class Mixer {
public:
    struct Controls {
        float volume = 1, pitch = 1;
        bool paused = false;
    };
    enum class Mode { Once, Loop, OneShot };

    Mixer();
    ~Mixer();

    /// False when there is no sound device; the game then stays silent.
    bool OpenDevice();

    void Start(const AudioSource& source, const AudioClip& clip, Mode mode, Controls controls);
    void SetControls(const AudioSource& source, Controls controls);
    void Stop(const AudioSource& source, bool oneShotsToo);
    bool HasVoice(const AudioSource& source, bool oneShotsToo) const;

    /// Raised for every clip that starts, heard or not.
    Signal<const AudioClip&> started;

private:
    struct Voice {
        const AudioSource* source;
        const AudioClip* clip;
        /// Empty without a device.
        std::shared_ptr<SoundStream> stream;
        Mode mode;
        Controls controls;
        /// In sample frames, on frame time: how long a voice lasts without a device, and how long ago it started.
        double length, position = 0;

        bool BelongsTo(const AudioSource& owner, bool oneShotsToo) const;
        bool HasEnded() const;
        void Advance(double frames);
    };
    struct Heard {
        std::shared_ptr<SoundStream> stream;
        Controls controls;
    };

    /// On the device's thread.
    void Mix(std::span<float> output);
    void EndFrame();

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    /// What the device's thread mixes in one call, taken under the lock; kept to reuse its room.
    std::vector<Heard> heard_;
    uint32_t device_ = 0;
};

}  // namespace engine
