#pragma once

#include <span>
#include <string>

#include "tools/pack_assets/Files.h"

namespace packer {

/// An Ogg Vorbis file of these samples, left and right in turn at the engine's rate. It holds exactly as many frames
/// as it is given, so that a loop stays on its bar.
std::string EncodeVorbis(std::span<const float> samples);
/// Of a file that EncodeVorbis wrote; throws when it cannot be read.
double VorbisSeconds(const Path& file);

}  // namespace packer
