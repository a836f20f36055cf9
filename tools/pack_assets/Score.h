#pragma once

#include "tools/pack_assets/Files.h"

namespace packer {

/// Plays an ABC score into an Ogg Vorbis file at a fixed loudness. Music becomes a seamless loop; an effect is cut to
/// what can be heard.
void RenderScore(const Path& score, const Path& soundFont, bool isMusic, const Path& output);

}  // namespace packer
