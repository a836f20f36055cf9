#pragma once

#include "tools/pack_assets/Files.h"

namespace packer {

/// Plays an ABC score into a WAV file at a fixed loudness. Music becomes a seamless loop; an effect is cut to what can
/// be heard.
void RenderScore(const Path& score, const Path& soundFont, bool isMusic, const Path& output);
/// Of a file that RenderScore wrote.
double WaveSeconds(const Path& file);

}  // namespace packer
