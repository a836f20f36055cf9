#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// A sound of the catalogue: an Ogg Vorbis file, decoded while it plays. The file is mapped into memory while it is
/// heard, so starting a long piece of music reads nothing within the frame, and one that has stopped takes no memory.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    using Bytes = std::span<const unsigned char>;

    AudioClip(std::string name, std::filesystem::path file, double seconds)
        : name_(std::move(name)), file_(std::move(file)), seconds_(seconds) {}

    const std::string& Name() const { return name_; }
    double Length() const { return seconds_; }
    /// The encoded file. One that cannot be read is logged once and gives no bytes.
    std::shared_ptr<const Bytes> GetFile() const;

private:
    std::string name_;
    std::filesystem::path file_;
    double seconds_;
    mutable std::weak_ptr<const Bytes> bytes_;
    mutable bool isUnreadable_ = false;
};

}  // namespace engine
