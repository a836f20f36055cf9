#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

using Path = std::filesystem::path;

/// The files in and below a folder, sorted; all of them when the extension is empty.
std::vector<Path> FilesBelow(const Path& folder, std::string_view extension = {});
/// Throws when it cannot be read.
std::string Read(const Path& file);
/// Replaces the file in one step, so that an interrupted run never leaves half of one that looks up to date.
void Write(const Path& file, std::string_view bytes);
bool IsUpToDate(const Path& output, const std::set<Path>& sources);

}  // namespace packer
