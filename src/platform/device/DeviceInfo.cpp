#include "platform/device/DeviceInfo.h"

#include <sys/utsname.h>

namespace platform::DeviceInfo {
namespace {

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

std::string Model() {
    return std::string("Desktop ") + System().machine;
}

std::string OperatingSystem() {
    const utsname system = System();
    return std::string(system.sysname) + " " + system.release;
}

}  // namespace platform::DeviceInfo
