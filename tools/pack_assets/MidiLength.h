#pragma once

#include <string_view>

namespace packer {

/// The seconds that a MIDI file's music lasts, to the nearest eighth note: the point at which a loop starts again.
double MidiLength(std::string_view midi);

}  // namespace packer
