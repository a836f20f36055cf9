#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Decodes one voice's clip a packet at a time, just ahead of where the mixer reads, so that a voice holds a few
/// thousand frames and not its whole clip. Made on the main loop; opened, read and ended on the device's thread,
/// where the first read also parses the headers. A clip that loops starts again with no gap.
class SoundStream {
public:
    SoundStream(std::shared_ptr<const AudioClip::Bytes> file, bool loops);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// Adds as many frames as `output` holds, left and right in turn, and moves on by `pitch` frames for each.
    void AddTo(std::span<float> output, float volume, float pitch);
    /// Past the last frame of a clip that does not loop, or at a file that cannot be decoded.
    bool HasEnded() const { return hasEnded_.load(std::memory_order_relaxed); }

private:
    struct Decoder;

    /// False past the end.
    bool Reach(size_t frame);
    bool DecodeMore();
    float At(size_t frame, size_t channel) const;

    std::shared_ptr<const AudioClip::Bytes> file_;
    std::unique_ptr<Decoder> decoder_;
    bool loops_;
    bool isOpen_ = false, isAtEnd_ = false;
    std::atomic<bool> hasEnded_ = false;
    /// Decoded frames, left and right in turn; the first is frame `windowStart_` of the endless loop.
    std::vector<float> window_;
    size_t windowStart_ = 0, windowFrames_ = 0;
    double position_ = 0;
};

}  // namespace engine
