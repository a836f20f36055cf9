#include "tools/pack_assets/Vorbis.h"

#include <gmock/gmock.h>

#include <numbers>

#include "engine/audio/SoundStream.h"
#include "tests/support/TempFolder.h"

namespace packer {
namespace {

using engine::AudioClip;
using engine::SoundStream;

constexpr size_t kChannels = AudioClip::kChannels;
constexpr double kRate = AudioClip::kSampleRate;
/// A sine of this many frames a cycle: one frame of gap or overlap at a seam is off by over 0.15.
constexpr double kCycleFrames = 20;
constexpr float kLevel = 0.5f;
/// What the encoder may change of a pure tone: under 0.01 within it, and more where it starts or stops sharply.
constexpr float kCodingError = 0.07f;

/// Left and right a quarter cycle apart, so that swapped or doubled channels show.
float Tone(double frame, size_t channel) {
    const double turn = 2 * std::numbers::pi * frame / kCycleFrames;
    return kLevel * static_cast<float>(channel == 0 ? std::sin(turn) : std::cos(turn));
}

std::vector<float> ToneOf(size_t frames) {
    std::vector<float> samples(frames * kChannels);
    for (size_t at = 0; at < samples.size(); ++at)
        samples[at] = Tone(static_cast<double>(at / kChannels), at % kChannels);
    return samples;
}

std::shared_ptr<const AudioClip::Bytes> Encoded(const std::vector<float>& samples) {
    const auto file = std::make_shared<std::string>(EncodeVorbis(samples));
    return {new AudioClip::Bytes(reinterpret_cast<const unsigned char*>(file->data()), file->size()),
            [file](const AudioClip::Bytes* bytes) { delete bytes; }};
}

/// As the mixer asks for it, a device buffer at a time.
std::vector<float> Play(SoundStream& stream, size_t frames, float pitch = 1) {
    constexpr size_t kBufferFrames = 1024;
    std::vector<float> heard((frames + kBufferFrames - 1) / kBufferFrames * kBufferFrames * kChannels);
    for (size_t at = 0; at < heard.size(); at += kBufferFrames * kChannels)
        stream.AddTo(std::span(heard).subspan(at, kBufferFrames * kChannels), 1, pitch);
    heard.resize(frames * kChannels);
    return heard;
}

/// The largest difference from the tone over these frames, when frame `at` of the output is `at * pitch` of it.
float LargestError(const std::vector<float>& heard, size_t from, size_t to, double pitch = 1) {
    float largest = 0;
    for (size_t frame = from; frame < to; ++frame) {
        for (size_t channel = 0; channel < kChannels; ++channel) {
            const float wanted = Tone(static_cast<double>(frame) * pitch, channel);
            largest = std::max(largest, std::abs(heard[frame * kChannels + channel] - wanted));
        }
    }
    return largest;
}

TEST(VorbisTest, ADecodedClipHasEveryFrameItWasGivenAndThenEnds) {
    constexpr size_t kFrames = 30011;
    const std::vector<float> samples = ToneOf(kFrames);
    const TempFolder folder;
    Write(folder.Path() / "tone.ogg", EncodeVorbis(samples));
    EXPECT_DOUBLE_EQ(VorbisSeconds(folder.Path() / "tone.ogg"), kFrames / kRate);

    SoundStream stream(Encoded(samples), false);
    const std::vector<float> heard = Play(stream, kFrames + 2000);
    EXPECT_LT(LargestError(heard, 0, kFrames), kCodingError);
    EXPECT_THAT(std::span(heard).subspan(kFrames * kChannels), testing::Each(0.0f));
    EXPECT_TRUE(stream.HasEnded());
}

TEST(VorbisTest, ALoopGoesOnAcrossItsSeamWithNoGap) {
    // Whole cycles, so that the tone itself has no seam.
    constexpr size_t kLoopFrames = 11000, kLoops = 3;
    SoundStream stream(Encoded(ToneOf(kLoopFrames)), true);
    const std::vector<float> heard = Play(stream, kLoopFrames * kLoops + 500);
    for (size_t seam = kLoopFrames; seam < heard.size() / kChannels; seam += kLoopFrames) {
        EXPECT_LT(LargestError(heard, seam - 300, seam + 300), kCodingError) << "at the seam at frame " << seam;
    }
    EXPECT_FALSE(stream.HasEnded());
}

TEST(VorbisTest, PitchReadsTheClipFasterOrSlower) {
    constexpr size_t kFrames = 20000;
    for (const float pitch : {0.5f, 1.5f, 4.0f}) {
        SoundStream stream(Encoded(ToneOf(kFrames)), true);
        const auto played = static_cast<size_t>(kFrames / pitch);
        const std::vector<float> heard = Play(stream, played, pitch);
        // Between frames the clip is drawn as straight lines, which cuts a little off the tone's peaks.
        EXPECT_LT(LargestError(heard, 0, played - 1, pitch), kCodingError + 0.02f) << "at pitch " << pitch;
    }
}

TEST(VorbisTest, AFileThatIsNotVorbisEndsAtOnceAndAddsNothing) {
    const std::string junk = "OggS but not really";
    SoundStream stream(
        std::make_shared<AudioClip::Bytes>(reinterpret_cast<const unsigned char*>(junk.data()), junk.size()), true);
    const std::vector<float> heard = Play(stream, 100);
    EXPECT_THAT(heard, testing::Each(0.0f));
    EXPECT_TRUE(stream.HasEnded());
}

}  // namespace
}  // namespace packer
