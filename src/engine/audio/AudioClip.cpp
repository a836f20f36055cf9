#include "engine/audio/AudioClip.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Empty when the file cannot be read.
std::shared_ptr<const AudioClip::Samples> MapWave(const std::filesystem::path& file) {
    std::error_code error;
    const size_t size = std::filesystem::file_size(file, error);
    if (error || size <= AudioClip::kHeaderBytes) return nullptr;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    void* const start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (start == MAP_FAILED) return nullptr;

    const AudioClip::Samples whole(static_cast<const int16_t*>(start), size / sizeof(int16_t));
    return {new AudioClip::Samples(whole.subspan(AudioClip::kHeaderBytes / sizeof(int16_t))),
            [start, size](const AudioClip::Samples* samples) {
                delete samples;
                munmap(start, size);
            }};
}

}  // namespace

std::shared_ptr<const AudioClip::Samples> AudioClip::GetSamples() const {
    std::shared_ptr<const Samples> samples = samples_.lock();
    if (!samples) samples_ = samples = MapWave(file_);
    if (samples) return samples;
    if (!std::exchange(isUnreadable_, true)) Log::Error("Cannot read the sound " + file_.string());
    return std::make_shared<Samples>();
}

}  // namespace engine
