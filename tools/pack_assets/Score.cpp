/*
 * Renders a score by running two outside programs, one from ABC to MIDI and one from MIDI to raw
 * float samples, then shapes, levels and encodes the result. Music is folded to the length that
 * the MIDI file gives, and an effect is trimmed by what is audible. The samples are interleaved,
 * so each cut falls on a whole frame. The working files sit beside the output under its name,
 * which keeps scores rendered at the same time apart.
 */
#include "tools/pack_assets/Score.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "tools/pack_assets/MidiLength.h"
#include "tools/pack_assets/Vorbis.h"

namespace packer {
namespace {

using Samples = std::vector<float>;

constexpr size_t kRate = engine::AudioClip::kSampleRate, kChannels = engine::AudioClip::kChannels;
/// Music is levelled by its mean loudness and effects by their loudest moment, so that they stand clear of it.
constexpr float kMusicLoudness = 0.06f, kEffectLoudness = 0.14f, kMaxPeak = 0.7f;
// A tenth of a second, counted over all channels.
constexpr size_t kMomentSamples = kRate * kChannels / 10;
/// Of the peak.
constexpr float kAudible = 0.006f;
// A fiftieth of a second, counted over all channels.
constexpr size_t kFadeSamples = kRate * kChannels / 50;

/// Throws with what the program printed when it fails.
void Run(std::vector<std::string> command, const Path& log) {
    // The pointers lead into the strings of `command`, which is taken by value so that they are
    // writable and outlive the call. The list must end in a null pointer.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the log is opened as standard output, so that errors land in the same file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot run " + command[0]);
    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(command[0] + " failed: " + Read(log));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The root mean square of the loudest stretch of this many samples.
float Loudness(const Samples& samples, size_t window) {
    // A running sum of squares: each step adds a sample and drops the one that leaves the window.
    // For 3, 4, 0 and a window of 2 the sums are 9, 25 and 16, so the answer is the root of 25 /
    // 2. A sound shorter than the window is still divided by all of it, as if silence followed.
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

/// What rings on past the end sounds over the beginning, as it would if the band played on.
Samples Loop(const Samples& samples, double seconds) {
    // At least one frame, since the next line takes a remainder by the size. With a loop of 8
    // samples, samples 8 and 9 are added to 0 and 1.
    Samples loop(std::max<size_t>(1, static_cast<size_t>(seconds * kRate)) * kChannels);
    for (size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
    return loop;
}

// Both ends round down to a whole frame, or left and right would change places: with two channels,
// a first audible sample at 5 starts the cut at 4.
Samples Trim(const Samples& samples) {
    const auto audible = [floor = Peak(samples) * kAudible](float sample) { return std::abs(sample) > floor; };
    const auto first = static_cast<size_t>(std::ranges::find_if(samples, audible) - samples.begin());
    const auto last = static_cast<size_t>(samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible));
    Samples trimmed(samples.data() + first / kChannels * kChannels, samples.data() + last / kChannels * kChannels);
    // Counts back from the end: the last sample becomes 0 and the gain rises towards the front, so
    // the cut does not click.
    for (size_t i = 0; i < std::min(kFadeSamples, trimmed.size()); ++i) {
        trimmed[trimmed.size() - 1 - i] *= static_cast<float>(i) / kFadeSamples;
    }
    return trimmed;
}

void Level(Samples& samples, float wantedGain) {
    const float gain = std::min(wantedGain, kMaxPeak / Peak(samples));
    for (float& sample : samples) sample *= gain;
}

}  // namespace

void RenderScore(const Path& score, const Path& soundFont, bool isMusic, const Path& output) {
    // The packer sweeps these away with everything else that no source accounts for.
    const Path midi = output.string() + ".mid", raw = output.string() + ".raw", log = output.string() + ".log";
    std::filesystem::create_directories(output.parent_path());
    Run({"abc2midi", score, "-o", midi}, log);
    if (!std::filesystem::exists(midi)) throw std::runtime_error("abc2midi found no tune: " + Read(log));
    Run({"fluidsynth", "-niq", "-r", std::to_string(kRate), "-T", "raw", "-O", "float", "-F", raw, soundFont, midi},
        log);

    const std::string bytes = Read(raw);
    // Whole floats only; leftover bytes are dropped. Copying the bytes avoids reading floats
    // through a character pointer.
    Samples samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    if (Peak(samples) < 1e-4f) throw std::runtime_error("the score is silent");
    samples = isMusic ? Loop(samples, MidiLength(Read(midi))) : Trim(samples);
    // For music the window is the whole loop, which makes this its mean loudness.
    const float gain = isMusic ? kMusicLoudness / Loudness(samples, samples.size())
                               : kEffectLoudness / Loudness(samples, kMomentSamples);
    Level(samples, gain);
    Write(output, EncodeVorbis(samples));
}

}  // namespace packer
