/*
 * Plans one job for each output, runs the jobs on several threads, then deletes what no job
 * accounts for and writes the index. Planning is single-threaded and may add to the common fault
 * list; a running job touches only its own entry, whose index line and fault are gathered once the
 * threads have ended. Pictures and sounds compare their sources with the output to see whether to
 * redo it, while texts and rigs compare the contents.
 */
#include "tools/pack_assets/Packer.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "engine/base/TextFile.h"
#include "tools/pack_assets/Drawing.h"
#include "tools/pack_assets/Score.h"
#include "tools/pack_assets/Vorbis.h"

namespace packer {
namespace {

constexpr const char* kPackedFolders[] = {"art", "sound", "text", "rigs"};

// Goes by the first part of the address, so "Items/lamp.png" is an item. A picture that lies
// directly in the art folder gives its own file name here and falls through to the last label.
std::string_view SpriteLabel(const Path& topFolder) {
    if (topFolder == "Items") return "sprites_item";
    if (topFolder == "Shop") return "sprites_shopbanner";
    if (topFolder == "World") return "furniture";
    return "sprites_ui";
}

// Leaves a file that already holds this text untouched. The empty answer serves as the index line
// of texts and rigs, which have none.
std::string WriteIfChanged(const Path& file, const std::string& text) {
    if (engine::ReadFile(file) != text) Write(file, text);
    return {};
}

}  // namespace

Packer::Packer(Path content, Path assets, Path soundFont, std::string version)
    : content_(std::move(content)),
      assets_(std::move(assets)),
      soundFont_(std::move(soundFont)),
      version_(std::move(version)) {}

// Call it once for each Packer: jobs and faults are never emptied, so a second call would plan
// everything again.
std::vector<std::string> Packer::Run() {
    DropOutputsOfOtherVersions();
    // The slowest jobs go first, so that the cores finish together.
    PlanSounds();
    PlanPictures();
    PlanTexts();
    PlanRigs();
    RunJobs();
    RemoveStrays();

    std::string index = Read(content_ / "fonts.txt") + '\n';
    // In the order of planning and not of finishing, so the index does not depend on how the
    // threads were scheduled.
    for (const Job& job : jobs_) {
        index += job.indexLine;
        if (!job.fault.empty()) faults_.push_back(fmt::format("{}: {}", job.source.string(), job.fault));
    }
    WriteIfChanged(assets_ / "catalogue.txt", index);
    return faults_;
}

void Packer::DropOutputsOfOtherVersions() const {
    const Path stamp = assets_ / "packer-version.txt";
    if (engine::ReadFile(stamp) == version_) return;
    for (const char* folder : kPackedFolders) std::filesystem::remove_all(assets_ / folder);
    // The stamp comes after the removal, so that an interrupted removal is taken up again by the
    // next run.
    Write(stamp, version_);
}

void Packer::PlanPictures() {
    // Keyed by the bare name, without folder or extension: "Items/lamp.svg" and "World/lamp.svg"
    // clash, and the first in sorted order is kept.
    std::map<Path, Path> sourceByName;
    for (const Path& source : FilesBelow(content_ / "art", ".svg")) {
        if (const auto [first, isNew] = sourceByName.emplace(source.stem(), source); !isNew) {
            faults_.push_back(fmt::format("{}: has the name of {}", source.string(), first->second.string()));
            continue;
        }
        const Path address = source.lexically_relative(content_ / "art").replace_extension(".png");
        // For "Items/lamp.svg" the index names the address "Items/lamp.png" and the file
        // "art/Items/lamp.pixels".
        const Path packed = ("art" / address).replace_extension(".pixels");
        // Captures copies, since the job runs long after this loop turn. The drawing is loaded
        // even when the output is up to date, because the index line needs its measures.
        jobs_.push_back({source, packed, [=](const Path& output) {
                             const Drawing drawing(source);
                             if (!IsUpToDate(output, drawing.Sources())) Write(output, drawing.Render());
                             return fmt::format("sprite|{}|{}|{}|{}|{}|{}|{}|{}\n", address.string(), packed.string(),
                                                SpriteLabel(*address.begin()), drawing.width, drawing.height,
                                                drawing.density, fmt::join(drawing.slices, "|"),
                                                fmt::join(drawing.Texels(), "|"));
                         }});
    }
}

void Packer::PlanSounds() {
    for (const Path& source : FilesBelow(content_ / "sound", ".abc")) {
        const Path address = source.lexically_relative(content_ / "sound").replace_extension(".ogg");
        const Path packed = "sound" / address;
        jobs_.push_back({source, packed, [=, this](const Path& output) {
                             const std::string label = *address.begin();
                             // The sound font counts as a source too, so changing it renders every
                             // score again. The length is read back from the output, which must
                             // therefore exist by then.
                             if (!IsUpToDate(output, {source, soundFont_}))
                                 RenderScore(source, soundFont_, label == "bgm", output);
                             return fmt::format("sound|{}|{}|{}|{:.4f}\n", address.string(), packed.string(), label,
                                                VorbisSeconds(output));
                         }});
    }
}

void Packer::PlanTexts() {
    struct Table {
        std::string text;
        std::set<std::string> keys;
    };
    std::map<std::string, Table> byLanguage;
    for (const Path& source : FilesBelow(content_ / "text", ".txt")) {
        // The folder that directly holds the file names the language: the files in "text/en" are
        // joined into "text/en.txt", and a key may occur only once among them.
        Table& table = byLanguage[source.parent_path().filename()];
        const std::string text = Read(source);
        for (const std::string_view line : engine::ContentLines(text)) {
            const std::string_view key = engine::SplitKeyValue(line).first;
            // A key as long as the whole line means that nothing was split off.
            if (key == line) {
                faults_.push_back(fmt::format("{}: no \"=\" in \"{}\"", source.string(), line));
            } else if (!table.keys.emplace(key).second) {
                faults_.push_back(fmt::format("{}: {} is defined twice", source.string(), key));
            } else {
                table.text.append(line).push_back('\n');
            }
        }
    }
    for (const auto& [language, table] : byLanguage) {
        // The source is a folder here and serves only to name the job in a fault.
        jobs_.push_back({content_ / "text" / language, Path("text") / (language + ".txt"),
                         [text = table.text](const Path& output) { return WriteIfChanged(output, text); }});
    }
}

void Packer::PlanRigs() {
    for (const Path& source : FilesBelow(content_ / "rigs")) {
        jobs_.push_back({source, source.lexically_relative(content_),
                         [=](const Path& output) { return WriteIfChanged(output, Read(source)); }});
    }
}

// The atomic counter gives each index to one thread, so the jobs need no lock as long as the list
// does not grow meanwhile. The threads are joined when `workers` is destroyed, which comes before
// `work` and `next` go, as it was declared last.
void Packer::RunJobs() {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < jobs_.size(); index = next++) {
            Job& job = jobs_[index];
            try {
                job.indexLine = job.pack(assets_ / job.output);
            } catch (const std::exception& error) {
                // An exception that left the thread's function would end the whole program.
                job.fault = error.what();
            }
        }
    };
    // The core count may be reported as 0, hence the minimum of one.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
}

// Must follow RunJobs, as the working files that rendering leaves beside its outputs go here too.
// A failed job still counts as wanted, so an output from an earlier run stays.
void Packer::RemoveStrays() const {
    std::set<Path> wanted;
    for (const Job& job : jobs_) wanted.insert(assets_ / job.output);
    for (const char* folder : kPackedFolders) {
        for (const Path& file : FilesBelow(assets_ / folder)) {
            if (!wanted.contains(file)) std::filesystem::remove(file);
        }
    }
}

}  // namespace packer
