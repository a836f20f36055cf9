/*
 * Maps a sound file into memory and shares that mapping among its holders. The clip itself keeps
 * only a weak pointer, so the last holder to let go unmaps the file, and a later GetFile maps it
 * anew.
 */
#include "engine/audio/AudioClip.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Empty when the file cannot be read.
std::shared_ptr<const AudioClip::Bytes> MapFile(const std::filesystem::path& file) {
    std::error_code error;
    const size_t size = std::filesystem::file_size(file, error);
    // mmap refuses a length of zero, so an empty file counts as unreadable.
    if (error || size == 0) return nullptr;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    void* const start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping stays valid after its descriptor is closed.
    close(descriptor);
    if (start == MAP_FAILED) return nullptr;

    return {new AudioClip::Bytes(static_cast<const unsigned char*>(start), size),
            [start, size](const AudioClip::Bytes* bytes) {
                delete bytes;
                munmap(start, size);
            }};
}

}  // namespace

std::shared_ptr<const AudioClip::Bytes> AudioClip::GetFile() const {
    std::shared_ptr<const Bytes> bytes = bytes_.lock();
    if (!bytes) bytes_ = bytes = MapFile(file_);
    if (bytes) return bytes;
    if (!std::exchange(isUnreadable_, true)) Log::Error("Cannot read the sound " + file_.string());
    return std::make_shared<Bytes>();
}

}  // namespace engine
