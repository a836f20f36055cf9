#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// A sound of the catalogue. Its file is mapped into memory while it is heard, so starting a long piece of music
/// costs the frame nothing, and one that has stopped takes no memory.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    /// The packer writes plain 16-bit WAV files, whose samples start here.
    static constexpr size_t kHeaderBytes = 44;
    /// Left and right in turn.
    using Samples = std::span<const int16_t>;

    AudioClip(std::string name, std::filesystem::path file, double seconds)
        : name_(std::move(name)), file_(std::move(file)), seconds_(seconds) {}

    const std::string& Name() const { return name_; }
    double Length() const { return seconds_; }
    /// A file that cannot be read is logged once and gives no samples.
    std::shared_ptr<const Samples> GetSamples() const;

private:
    std::string name_;
    std::filesystem::path file_;
    double seconds_;
    mutable std::weak_ptr<const Samples> samples_;
    mutable bool isUnreadable_ = false;
};

}  // namespace engine
