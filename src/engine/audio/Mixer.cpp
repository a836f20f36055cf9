/*
 * Keeps a list of voices that the main loop edits and the device's thread reads, both under one
 * mutex. The main loop adds and drops voices and moves their positions by frame time in EndFrame.
 * The device's callback copies the streams of the voices that are not paused, lets go of the lock,
 * and then decodes, sums and limits them. A voice with a stream ends when the stream does; one
 * without ends when its position reaches the clip's length.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr Uint16 kBufferFrames = 1024;
constexpr size_t kMostVoices = 32;
constexpr size_t kChannels = AudioClip::kChannels;
/// Copies of one clip that start closer together than this only add up to a louder one.
constexpr double kClosestRepeat = 0.03 * AudioClip::kSampleRate;

/// Leaves ordinary levels alone and bends a pile-up of sounds below full scale.
float Limit(float sample) {
    constexpr float kKnee = 0.75f, kRoom = 1 - kKnee;
    // A sum of 1.0 has an excess of 0.25 and becomes 0.75 + 0.25 * tanh(1), about 0.94. The curve
    // leaves the knee with a slope of 1, so there is no kink.
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

/// ALSA prints a screenful of complaints on a machine without a sound card.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    // Initialized before the constructor's body runs, so it still refers to the real standard
    // error.
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace

bool Mixer::Voice::BelongsTo(const AudioSource& owner, bool oneShotsToo) const {
    return source == &owner && (oneShotsToo || mode != Mode::OneShot);
}

bool Mixer::Voice::HasEnded() const {
    return stream ? stream->HasEnded() : position >= length;
}

void Mixer::Voice::Advance(double frames) {
    if (controls.paused) return;
    position += frames * controls.pitch;
    // Wrapping keeps a loop without a stream alive: at a length of 1000, position 1010 becomes 10
    // before HasEnded compares it. A length of zero is not wrapped, so that voice ends.
    if (mode == Mode::Loop && position >= length && length > 0) position = std::fmod(position, length);
}

Mixer::Mixer() {
    heard_.reserve(kMostVoices * 2);
    Engine::Current().On(FramePhase::End, [this] { EndFrame(); });
}

Mixer::~Mixer() {
    if (!device_) return;
    // Closing stops the callback before the members that it reads are destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::OpenDevice() {
    if (device_) return true;
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec format{.freq = AudioClip::kSampleRate,
                         .format = AUDIO_F32SYS,
                         .channels = kChannels,
                         .samples = kBufferFrames,
                         .userdata = this};
    format.callback = [](void* mixer, Uint8* stream, int bytes) {
        static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
    };
    // No change of format is allowed, so SDL converts for the hardware and Mix can rely on stereo
    // floats at the clips' rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!device_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; the callback runs from here on.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void Mixer::Start(const AudioSource& source, const AudioClip& clip, Mode mode, Controls controls) {
    started.Raise(clip);
    Voice voice{&source, &clip, nullptr, mode, controls, clip.Length() * AudioClip::kSampleRate};
    // Made before the lock is taken, because GetFile may have to map the file and the device's
    // thread would wait for it.
    if (device_) voice.stream = std::make_shared<SoundStream>(clip.GetFile(), mode == Mode::Loop);

    const std::scoped_lock lock(mutex_);
    // The limit is 0.03 * 44100 = 1323 sample frames, whichever source plays the other voice.
    // Positions move only in EndFrame, so a voice started earlier in the same frame is still at 0
    // and counts.
    const bool repeats = voice.stream && std::ranges::any_of(voices_, [&](const Voice& other) {
                             return other.clip == &clip && other.position < kClosestRepeat;
                         });
    if (mode == Mode::OneShot && (repeats || voices_.size() >= kMostVoices)) return;
    voices_.push_back(std::move(voice));
}

void Mixer::SetControls(const AudioSource& source, Controls controls) {
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.BelongsTo(source, true)) voice.controls = controls;
    }
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(voices_, [&](const Voice& voice) { return voice.BelongsTo(source, oneShotsToo); });
}

bool Mixer::HasVoice(const AudioSource& source, bool oneShotsToo) const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.BelongsTo(source, oneShotsToo); });
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    {
        const std::scoped_lock lock(mutex_);
        for (const Voice& voice : voices_) {
            // The copied pointer keeps the stream alive while it is mixed without the lock.
            if (voice.stream && !voice.controls.paused) heard_.push_back({voice.stream, voice.controls});
        }
    }
    for (const Heard& heard : heard_) heard.stream->AddTo(output, heard.controls.volume, heard.controls.pitch);
    // A voice that the main loop has dropped meanwhile ends here.
    heard_.clear();
    std::ranges::transform(output, output.begin(), Limit);
}

void Mixer::EndFrame() {
    const std::scoped_lock lock(mutex_);
    // A frame of 1/60 s moves a voice by 735 sample frames at pitch 1.
    for (Voice& voice : voices_) voice.Advance(Time::DeltaTime() * AudioClip::kSampleRate);
    std::erase_if(voices_, [](const Voice& voice) { return voice.HasEnded(); });
}

}  // namespace engine
