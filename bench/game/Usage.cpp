#include "bench/game/Usage.h"

#include <ctime>

#include "engine/base/TextFile.h"

namespace bench {
namespace {

constexpr double kKibi = 1024;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double StatusField(std::string_view name) {
    const std::string status = engine::ReadFile("/proc/self/status").value();
    const std::string_view rest = std::string_view(status).substr(status.find(name) + name.size());
    return engine::LeadingNumber(engine::TrimBlanks(rest)) / kKibi;
}

}  // namespace

Times Times::Now() {
    return {Milliseconds(CLOCK_THREAD_CPUTIME_ID), Milliseconds(CLOCK_PROCESS_CPUTIME_ID),
            Milliseconds(CLOCK_REALTIME)};
}

double ResidentMemory() {
    return StatusField("VmRSS:");
}

double PeakResidentMemory() {
    return StatusField("VmHWM:");
}

}  // namespace bench
