/*
 * Checks playback twice over: by engine time without a device, and by the samples a device
 * receives. For the latter, Recording runs an engine against SDL's disk driver and returns what
 * was written, while RunFor keeps frames in step with real time. Decoded supplies the frames a
 * clip should yield, and Find and FramesAlike locate them in the recording and measure how far
 * they match.
 */
#include <cstring>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundStream.h"
#include "engine/base/TextFile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, WithoutADeviceClipsStillTakeTheirTime) {
    const AudioClip second("second", "never-read.wav", 1);
    AudioSource& source = Node::Create("Source").Add<AudioSource>();
    source.clip = &second;
    source.Play();
    RunFor(0.8);
    // The 5 s pause must not count: 0.8 + 0.1 s leaves the 1 s clip playing, and another 0.2 s
    // ends it.
    source.Pause();
    RunFor(5);
    source.Play();
    RunFor(0.1);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPitch(2);
    source.PlayOneShot(&second);
    // At double pitch the 1 s clip is over after 0.5 s.
    RunFor(0.6);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunFor(5);
    EXPECT_TRUE(source.IsPlaying());
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

/// What SDL's file-writing device heard while the steps ran on a real-time engine, left and right in turn.
std::vector<float> Recording(const std::function<void(Engine&, AudioSource&)>& steps) {
    const TempFolder folder;
    const std::filesystem::path recording = folder.Path() / "sound.raw";
    // SDL reads both variables when audio is opened, so they must be set before OpenDevice. They
    // stay set for the process, and the next recording replaces the path.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        // The inner scope destroys the engine before the file is read, so that no more sound is
        // being written to it.
        Engine engine;
        EXPECT_TRUE(Engine::System<Mixer>().OpenDevice());
        steps(engine, Node::Create("Source").Add<AudioSource>());
    }
    const std::string bytes = ReadFile(recording).value();
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

void RunFor(Engine& engine, double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.01) {
        // The device consumes sound in real time, so frames have to take about as long as the time
        // they report; without the sleep the steps would end before much was heard.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine.RunFrame(0.01);
    }
}

/// Plays an effect to its end, and answers the loudest sample that came out.
float PeakHeard(float volume) {
    const std::vector<float> heard = Recording([&](Engine& engine, AudioSource& source) {
        source.SetVolume(volume);
        source.PlayOneShot(Assets::LoadSound("sfx/common_button_touch.ogg"));
        while (source.IsPlaying()) RunFor(engine, 0.01);
    });
    return std::ranges::max(heard, {}, [](float sample) { return std::abs(sample); });
}

/// The first frames of a clip, as a voice decodes them.
std::vector<float> Decoded(const AudioClip& clip, size_t frames) {
    SoundStream stream(clip.GetFile(), true);
    // Starts out as silence, since the stream adds to what the buffer holds.
    std::vector<float> samples(frames * AudioClip::kChannels);
    stream.AddTo(samples, 1, 1);
    return samples;
}

/// How many frames from `at` on are those of `expected`.
size_t FramesAlike(std::span<const float> heard, size_t at, std::span<const float> expected) {
    // Counts matching samples up to the first difference or the end of either span. The division
    // then drops a frame matched in part: in stereo, 5 equal samples make 2 frames.
    size_t sample = 0;
    while (sample < expected.size() && at * AudioClip::kChannels + sample < heard.size() &&
           std::abs(heard[at * AudioClip::kChannels + sample] - expected[sample]) < 1e-6f)
        ++sample;
    return sample / AudioClip::kChannels;
}

/// The first frame at which the recording plays these frames, if it does.
std::optional<size_t> Find(std::span<const float> heard, std::span<const float> expected) {
    // Tries every whole frame as a start. Near the end of the recording too few samples are left
    // to match in full, so a tune that was cut off there is not found.
    for (size_t at = 0; (at + 1) * AudioClip::kChannels <= heard.size(); ++at) {
        if (FramesAlike(heard, at, expected) == expected.size() / AudioClip::kChannels) return at;
    }
    return std::nullopt;
}

TEST(MixerTest, TheDeviceHearsAPackedEffectAtTheSourcesVolume) {
    const float full = PeakHeard(1);
    EXPECT_GT(full, 0.1f);
    // The recording is made anew for each volume, so the peaks are compared with a small
    // tolerance; at volume 0 the output must be exactly silent.
    EXPECT_NEAR(PeakHeard(0.5f), full / 2, 0.01f);
    EXPECT_EQ(PeakHeard(0), 0);
}

TEST(MixerTest, AChangeOfMusicPlaysTheNewTuneFromItsStartAsTheOldOneStops) {
    constexpr size_t kCompared = 2048, kBufferFrames = 1024;
    constexpr double kSecondsEach = 0.4;
    // Declared out here so that the decoded frames outlive the engine that runs inside Recording.
    std::vector<float> titleStart, titleFurther, boardStart;
    const std::vector<float> heard = Recording([&](Engine& engine, AudioSource& source) {
        const Ptr<const AudioClip> title = Assets::LoadSound("bgm/BGM_Title.ogg");
        const Ptr<const AudioClip> board = Assets::LoadSound("bgm/BGM_Board.ogg");
        titleStart = Decoded(*title, kCompared);
        // Covers 0.8 s, twice as long as the title is meant to play, so that the comparison ends
        // at the change of tune and not for lack of frames to compare.
        titleFurther = Decoded(*title, static_cast<size_t>(2 * kSecondsEach * AudioClip::kSampleRate));
        boardStart = Decoded(*board, kCompared);
        source.loop = true;
        for (const Ptr<const AudioClip>& tune : {title, board}) {
            source.Stop();
            source.clip = tune;
            source.Play();
            RunFor(engine, kSecondsEach);
        }
    });

    // A silent opening would match any silence in the recording and prove nothing about where the
    // board begins.
    ASSERT_GT(std::ranges::max(boardStart), 0.01f);
    const std::optional<size_t> titleAt = Find(heard, titleStart), boardAt = Find(heard, boardStart);
    ASSERT_TRUE(titleAt && boardAt);
    // The title plays whole device buffers until the change, and the board starts in the next one at the latest.
    const size_t titleEnd = *titleAt + FramesAlike(heard, *titleAt, titleFurther);
    // Equal remainders mean the title played a whole number of buffers: starting at frame 300 and
    // ending at 300 + 17 * 1024, say, both leave 300.
    EXPECT_EQ(titleEnd % kBufferFrames, *titleAt % kBufferFrames);
    EXPECT_GE(*boardAt, titleEnd);
    EXPECT_LE(*boardAt, titleEnd + kBufferFrames);
}

}  // namespace
}  // namespace engine
