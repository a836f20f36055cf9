#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Owned.h"

namespace engine {
namespace {

AudioClip::Samples ReadWave(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    const Owned<Uint8, SDL_FreeWAV> owner(SDL_LoadWAV(file.c_str(), &format, &data, &bytes) ? data : nullptr);
    if (!owner || format.format != AUDIO_S16SYS || format.channels != AudioClip::kChannels ||
        format.freq != AudioClip::kSampleRate) {
        Log::Error("Cannot read the sound " + file.string());
        return {};
    }
    AudioClip::Samples samples(bytes / sizeof(int16_t));
    std::memcpy(samples.data(), data, samples.size() * sizeof(int16_t));
    return samples;
}

}  // namespace

std::shared_ptr<const AudioClip::Samples> AudioClip::GetSamples() const {
    if (!samples_) samples_ = std::make_shared<Samples>(ReadWave(file_));
    return samples_;
}

}  // namespace engine
