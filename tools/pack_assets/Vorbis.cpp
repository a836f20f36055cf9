/*
 * Encodes interleaved samples into an Ogg Vorbis file in memory, and reads the length of such a
 * file back. Samples go through the library's analysis in chunks; finished blocks become packets,
 * packets fill pages, and the pages' bytes are appended to one string. The headers must go first,
 * and the end must be signalled before the last pages are flushed.
 */
#include "tools/pack_assets/Vorbis.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <stdexcept>

#include "engine/audio/AudioClip.h"

namespace packer {
namespace {

constexpr int kRate = engine::AudioClip::kSampleRate, kChannels = engine::AudioClip::kChannels;
/// Nominally 160 kbit/s: the synthesised instruments keep their attacks, and four tunes take under 4 MB.
constexpr float kQuality = 0.5f;
// The most frames handed to the encoder at a time; 2500 frames go in as 1024, 1024 and 452.
constexpr int kChunkFrames = 1024;
/// A fixed stream number keeps the output the same from build to build.
constexpr int kSerialNumber = 1;

/// Owns the encoder's state, which the library leaves to its caller to free in order.
class Encoder {
public:
    // Each step builds on the ones before it. The destructor does not run when a constructor
    // throws, so the refused settings are cleared by hand.
    Encoder() {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, kChannels, kRate, kQuality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kSerialNumber);
    }
    // In the reverse order of setting up, because the block refers to the analysis state and that
    // to the settings.
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The library's structures hold each other's addresses, so a copy would point into the object
    // it was made from.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Good for one call: it ends the stream and moves the file's bytes out.
    std::string Encode(std::span<const float> samples) {
        ogg_packet identity, comments, books;
        vorbis_analysis_headerout(&dsp_, &comment_, &identity, &comments, &books);
        for (ogg_packet* header : {&identity, &comments, &books}) ogg_stream_packetin(&stream_, header);
        // The audio starts on a page of its own, as players expect.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) Put(page);

        // An incomplete frame at the end is dropped.
        const size_t frames = samples.size() / kChannels;
        for (size_t first = 0; first < frames; first += kChunkFrames) {
            const int count = static_cast<int>(std::min<size_t>(kChunkFrames, frames - first));
            // The library wants one array per channel, so the interleaved samples are taken apart
            // here.
            float** buffer = vorbis_analysis_buffer(&dsp_, count);
            for (int frame = 0; frame < count; ++frame) {
                for (int channel = 0; channel < kChannels; ++channel)
                    buffer[channel][frame] = samples[(first + static_cast<size_t>(frame)) * kChannels + channel];
            }
            vorbis_analysis_wrote(&dsp_, count);
            Drain();
        }
        // Zero frames mean the end of the input. The library then releases the blocks it held back
        // and marks the last packet, which is how the file records its exact length.
        vorbis_analysis_wrote(&dsp_, 0);
        Drain();
        while (ogg_stream_flush(&stream_, &page) != 0) Put(page);
        // A member is not moved implicitly on return, so without the move the whole file would be
        // copied.
        return std::move(file_);
    }

private:
    void Put(const ogg_page& page) {
        file_.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        file_.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    }

    // Takes out whatever blocks the samples so far complete; too few samples simply yield none.
    // Only full pages are put out here, and the rest waits for the flush in Encode.
    void Drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page) != 0) Put(page);
            }
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string file_;
};

}  // namespace

std::string EncodeVorbis(std::span<const float> samples) {
    return Encoder().Encode(samples);
}

double VorbisSeconds(const Path& file) {
    OggVorbis_File decoder;
    if (ov_fopen(file.c_str(), &decoder) != 0) throw std::runtime_error("cannot decode " + file.string());
    // -1 asks for the total of the whole file. An error comes back as a negative number, which is
    // checked after the decoder is cleared so that the file is closed either way.
    const ogg_int64_t frames = ov_pcm_total(&decoder, -1);
    ov_clear(&decoder);
    if (frames < 0) throw std::runtime_error("cannot decode " + file.string());
    return static_cast<double>(frames) / kRate;
}

}  // namespace packer
