#pragma once

#include <string>
#include <vector>

/// Finds the device's own address. It asks the network interfaces and not the name service, so it never waits.
namespace game::IpAddressHelper {

/// In dotted-decimal form; empty when the device has none but the loopback address.
std::string GetLocalIP();
/// The choice that GetLocalIP makes: the last IPv4 address that is not the loopback one.
std::string ChooseLocalIP(const std::vector<std::string>& addresses);

}  // namespace game::IpAddressHelper
