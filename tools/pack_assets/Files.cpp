/*
 * Finds, reads and writes whole files for the packer, and tells from their times whether an output
 * must be made again; a file that cannot be read or written throws.
 */
#include "tools/pack_assets/Files.h"

#include <algorithm>
#include <fstream>

#include "engine/base/TextFile.h"

namespace packer {

namespace fs = std::filesystem;

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    // A missing folder counts as an empty one.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry);
    }
    // The file system gives no fixed order, so sorting keeps the result the same on every machine.
    std::ranges::sort(files);
    return files;
}

std::string Read(const Path& file) {
    std::optional<std::string> text = engine::ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return std::move(*text);
}

void Write(const Path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The bytes go to a file beside the target and are renamed at the end, so a failed write
    // leaves the old file whole.
    const Path partial = file.string() + ".part";
    std::ofstream stream(partial, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes, so the test must come after it to notice a full disk.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(partial, file);
}

bool IsUpToDate(const Path& output, const std::set<Path>& sources) {
    const auto isOlder = [&](const Path& source) { return fs::last_write_time(source) < fs::last_write_time(output); };
    // The output must exist before its time is asked for. A source of the same age counts as
    // newer.
    return fs::exists(output) && std::ranges::all_of(sources, isOlder);
}

}  // namespace packer
