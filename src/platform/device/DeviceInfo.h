#pragma once

#include <string>

/// What a support mail says about the machine.
namespace platform::DeviceInfo {

std::string Model();
std::string OperatingSystem();

}  // namespace platform::DeviceInfo
