#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound of the catalogue. Its samples are read when it is first heard.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    /// Left and right in turn.
    using Samples = std::vector<int16_t>;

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
    mutable std::shared_ptr<const Samples> samples_;
};

}  // namespace engine
