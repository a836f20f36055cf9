/*
 * Turns an encoded file in memory into samples that are added to a mix. AddTo moves a fractional
 * position through the clip and asks Reach for the two frames around it. Reach drops passed frames
 * from a sliding window and has DecodeMore append new ones. Frame numbers go on counting when a
 * loop restarts, so neither the window nor the position has to jump back. Once a frame cannot be
 * reached, hasEnded_ is set and later calls add nothing.
 */
#include "engine/audio/SoundStream.h"

// Its unused static callbacks would only draw warnings.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr size_t kChannels = AudioClip::kChannels;
/// More than a packet of the longest blocks, so that each decode fills what the mixer has passed.
constexpr size_t kWindowFrames = 4096;

struct Reader {
    AudioClip::Bytes bytes;
    size_t at = 0;
};

// Follows fread: with 100 bytes left, a request for 4096 items of one byte copies 100 and returns
// 100. A return of 0 tells the decoder that the data is over.
size_t ReadBytes(void* into, size_t size, size_t count, void* source) {
    Reader& reader = *static_cast<Reader*>(source);
    const size_t bytes = std::min(size * count, reader.bytes.size() - reader.at);
    std::memcpy(into, reader.bytes.data() + reader.at, bytes);
    reader.at += bytes;
    return size == 0 ? 0 : bytes / size;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    Reader& reader = *static_cast<Reader*>(source);
    const auto size = static_cast<ogg_int64_t>(reader.bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader.at) : size;
    // The end itself is a valid place, since vorbisfile seeks there to learn the size.
    if (base + offset < 0 || base + offset > size) return -1;
    reader.at = static_cast<size_t>(base + offset);
    return 0;
}

long TellBytes(void* source) {
    return static_cast<long>(static_cast<Reader*>(source)->at);
}

}  // namespace

struct SoundStream::Decoder {
    Reader reader;
    OggVorbis_File file{};
    bool isOpen = false;
    int channels = 0;

    bool Open(AudioClip::Bytes bytes) {
        reader = {bytes};
        const ov_callbacks callbacks{
            .read_func = ReadBytes, .seek_func = SeekBytes, .close_func = nullptr, .tell_func = TellBytes};
        // vorbisfile keeps the address of `reader` for later reads, so an open Decoder must stay
        // where it is. No close function is given because the bytes belong to the stream.
        if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return false;
        isOpen = true;
        channels = ov_info(&file, -1)->channels;
        return channels > 0;
    }
    ~Decoder() {
        // A failed open has already released what it took, so only a successful one is cleared.
        if (isOpen) ov_clear(&file);
    }
};

SoundStream::SoundStream(std::shared_ptr<const AudioClip::Bytes> file, bool loops)
    : file_(std::move(file)),
      decoder_(std::make_unique<Decoder>()),
      loops_(loops),
      window_(kWindowFrames * kChannels) {}

SoundStream::~SoundStream() = default;

void SoundStream::AddTo(std::span<float> output, float volume, float pitch) {
    if (HasEnded()) return;
    if (!std::exchange(isOpen_, true) && !decoder_->Open(*file_)) return hasEnded_.store(true);
    for (size_t out = 0; out + kChannels <= output.size(); out += kChannels) {
        const auto frame = static_cast<size_t>(position_);
        if (!Reach(frame)) return hasEnded_.store(true);
        // This may slide the window, but Reach keeps the frame at the current position, so `frame`
        // can still be read below.
        const bool hasNext = Reach(frame + 1);
        // At position 10.25 the sample is three quarters of frame 10 and one quarter of frame 11.
        // After the last frame, silence takes the place of the next.
        const auto between = static_cast<float>(position_ - static_cast<double>(frame));
        for (size_t channel = 0; channel < kChannels; ++channel) {
            const float next = hasNext ? At(frame + 1, channel) : 0;
            output[out + channel] += volume * LerpUnclamped(At(frame, channel), next, between);
        }
        position_ += pitch;
    }
}

bool SoundStream::Reach(size_t frame) {
    while (frame >= windowStart_ + windowFrames_) {
        // Only the frame being played is still needed; a high pitch may have passed all of them.
        const size_t keepFrom = std::min(static_cast<size_t>(position_), windowStart_ + windowFrames_);
        // With frames 0 to 999 in the window and position 999.5, reaching frame 1000 drops 999
        // frames, moves frame 999 to the front and decodes behind it.
        const size_t dropped = keepFrom - windowStart_;
        std::copy(window_.begin() + static_cast<ptrdiff_t>(dropped * kChannels),
                  window_.begin() + static_cast<ptrdiff_t>(windowFrames_ * kChannels), window_.begin());
        windowStart_ = keepFrom;
        windowFrames_ -= dropped;
        if (!DecodeMore()) return false;
    }
    return true;
}

bool SoundStream::DecodeMore() {
    bool hasRestarted = false;
    while (!isAtEnd_) {
        float** channels = nullptr;
        // Reach keeps one frame at most, so there is room for at least 4095. A request for none
        // would return 0 and pass for the end of the clip.
        const long room = static_cast<long>(kWindowFrames - windowFrames_);
        const long frames = ov_read_float(&decoder_->file, &channels, static_cast<int>(room), nullptr);
        // A hole is a gap in the data, after which decoding can go on.
        if (frames == OV_HOLE) continue;
        if (frames > 0) {
            float* into = window_.data() + windowFrames_ * kChannels;
            for (long at = 0; at < frames; ++at) {
                // A mono clip gives its one channel to both sides; of more than two channels, the
                // first two are used.
                for (size_t channel = 0; channel < kChannels; ++channel) {
                    *into++ = channels[std::min<int>(static_cast<int>(channel), decoder_->channels - 1)][at];
                }
            }
            windowFrames_ += static_cast<size_t>(frames);
            return true;
        }
        // The end, or a fault: a loop starts again unless it has just done so and found nothing.
        isAtEnd_ = frames < 0 || !loops_ || hasRestarted || ov_pcm_seek(&decoder_->file, 0) != 0;
        hasRestarted = true;
    }
    return false;
}

// Valid only for a frame that Reach has just confirmed and the window still holds; the index is
// not checked.
float SoundStream::At(size_t frame, size_t channel) const {
    return window_[(frame - windowStart_) * kChannels + channel];
}

}  // namespace engine
