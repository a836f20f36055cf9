/*
 * Reads the clocks and the memory of this process from Linux. StatusField finds a line such as
 * "VmRSS: 204800 kB" and turns it into 200 megabytes.
 */
#include "bench/game/Usage.h"

#include <ctime>

#include "engine/base/TextFile.h"

namespace bench {
namespace {

constexpr double kKibi = 1024;

double StatusField(std::string_view name) {
    const std::string status = engine::ReadFile("/proc/self/status").value();
    const std::string_view rest = std::string_view(status).substr(status.find(name) + name.size());
    return engine::LeadingNumber(engine::TrimBlanks(rest)) / kKibi;
}

}  // namespace

double Times::Read(Clock clock) {
    // In the order of the Clock enum, whose value is the index. The real-time clock can be
    // compared with a time taken outside this process, as MeasureStart does.
    constexpr clockid_t kIds[] = {CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID, CLOCK_REALTIME};
    timespec time{};
    clock_gettime(kIds[static_cast<int>(clock)], &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Times Times::Now() {
    return {Read(Clock::Thread), Read(Clock::Process), Read(Clock::Wall)};
}

double ResidentMemory() {
    return StatusField("VmRSS:");
}

double PeakResidentMemory() {
    return StatusField("VmHWM:");
}

}  // namespace bench
