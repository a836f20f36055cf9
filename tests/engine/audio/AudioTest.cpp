#include <cstring>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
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
    source.Pause();
    RunFor(5);
    source.Play();
    RunFor(0.1);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPitch(2);
    source.PlayOneShot(&second);
    RunFor(0.6);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunFor(5);
    EXPECT_TRUE(source.IsPlaying());
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

/// Plays an effect to its end through SDL's file-writing device, and answers the loudest sample that came out.
float PeakHeard(float volume) {
    const TempFolder folder;
    const std::filesystem::path recording = folder.Path() / "sound.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        Engine engine;
        EXPECT_TRUE(Engine::System<Mixer>().OpenDevice());
        AudioSource& source = Node::Create("Source").Add<AudioSource>();
        source.SetVolume(volume);
        source.PlayOneShot(Assets::LoadSound("sfx/common_button_touch.wav"));
        while (source.IsPlaying()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            engine.RunFrame(0.01);
        }
    }
    const std::string bytes = ReadFile(recording).value();
    float peak = 0;
    for (size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
        float sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof(float));
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

TEST(MixerTest, TheDeviceHearsAPackedEffectAtTheSourcesVolume) {
    const float full = PeakHeard(1);
    EXPECT_GT(full, 0.1f);
    EXPECT_NEAR(PeakHeard(0.5f), full / 2, 0.01f);
    EXPECT_EQ(PeakHeard(0), 0);
}

}  // namespace
}  // namespace engine
