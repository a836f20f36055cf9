/*
 * Walks the chunks of a MIDI file and turns its last tick into seconds. The tracks share one tempo
 * map, since a tempo set in one holds for the others too, so they are all read before any time is
 * summed. Reading shortens a view from the front, and running out of bytes throws.
 */
#include "tools/pack_assets/MidiLength.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace packer {
namespace {

constexpr uint32_t kMeta = 0xFF, kSystemExclusive = 0xF0, kTempo = 0x51;
constexpr uint32_t kProgramChange = 0xC0, kChannelPressure = 0xD0;
constexpr uint32_t kDefaultTempo = 500'000;

/// Microseconds to a quarter note, by the tick from which they hold.
using TempoMap = std::map<uint32_t, uint32_t>;

struct Reader {
    std::string_view rest;

    std::string_view Take(size_t count) {
        if (count > rest.size()) throw std::runtime_error("the MIDI file is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }
    uint32_t Number(size_t bytes) {
        uint32_t number = 0;
        for (const char byte : Take(bytes)) number = number << 8 | static_cast<uint8_t>(byte);
        return number;
    }
    // Seven bits to a byte, the high bit meaning that more follow: 0x81 0x48 gives 1 << 7 | 0x48 =
    // 200.
    uint32_t VariableNumber() {
        uint32_t number = 0, byte = 0x80;
        while (byte & 0x80) {
            byte = Number(1);
            number = number << 7 | (byte & 0x7F);
        }
        return number;
    }
    Reader Chunk() {
        Take(4);
        return {Take(Number(4))};
    }
};

/// Answers the track's last tick.
uint32_t ReadTrack(Reader track, TempoMap& tempos) {
    uint32_t tick = 0, status = 0;
    while (!track.rest.empty()) {
        tick += track.VariableNumber();
        // A copy peeks at the next byte. Without the high bit it is already data, so it stays
        // unread and the last status still holds.
        if (Reader(track).Number(1) & 0x80) status = track.Number(1);
        if (status < kSystemExclusive) {
            track.Take((status & 0xF0) == kProgramChange || (status & 0xF0) == kChannelPressure ? 1 : 2);
            continue;
        }
        // A meta event has a type byte before its length and a system exclusive one has not, so
        // the short circuit matters.
        const bool isTempo = status == kMeta && track.Number(1) == kTempo;
        Reader data{track.Take(track.VariableNumber())};
        if (isTempo) tempos[tick] = data.Number(3);
    }
    return tick;
}

}  // namespace

double MidiLength(std::string_view midi) {
    Reader file{midi}, header = file.Chunk();
    header.Take(4);
    // At least 2, so that an eighth is never zero ticks.
    const uint32_t quarter = std::max(header.Number(2), 2u), eighth = quarter / 2;
    TempoMap tempos{{0, kDefaultTempo}};
    uint32_t end = 0;
    while (!file.rest.empty()) end = std::max(end, ReadTrack(file.Chunk(), tempos));
    // With 480 ticks to a quarter, 1000 becomes (1000 + 120) / 240 * 240 = 960.
    end = (end + eighth / 2) / eighth * eighth;

    double microseconds = 0;
    // From the last tempo back, each covers the ticks from its own to `end`, which then moves down
    // to it. Tempos from the rounded end onwards are skipped, or the unsigned difference would
    // wrap.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        if (tempo->first >= end) continue;
        microseconds += static_cast<double>(end - tempo->first) / quarter * tempo->second;
        end = tempo->first;
    }
    return microseconds / 1e6;
}

}  // namespace packer
