#pragma once

#include <functional>

#include "tools/pack_assets/Files.h"

namespace packer {

/// Turns the content folder's pictures, scores, texts and rigs into the asset folder and its index, on all cores,
/// redoing only the pictures and sounds whose sources changed, or all of them when the packer did.
class Packer {
public:
    /// `version` is any text that differs whenever the packer does.
    Packer(Path content, Path assets, Path soundFont, std::string version);

    /// Answers a line for each fault. A faulty source is left out; the rest is packed.
    std::vector<std::string> Run();

private:
    struct Job {
        Path source;
        /// Relative to the asset folder.
        Path output;
        /// Is given the output's full path, and answers the asset's line of the index, if it has one.
        std::function<std::string(const Path& output)> pack;
        std::string indexLine, fault;
    };

    void DropOutputsOfOtherVersions() const;
    void PlanPictures();
    void PlanSounds();
    void PlanTexts();
    void PlanRigs();
    void RunJobs();
    void RemoveStrays() const;

    Path content_, assets_, soundFont_;
    std::string version_;
    std::vector<Job> jobs_;
    std::vector<std::string> faults_;
};

}  // namespace packer
