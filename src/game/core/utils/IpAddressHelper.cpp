/*
 * Collects the IPv4 addresses of the network interfaces and picks one; the choice is a function of
 * its own that works on any list of texts.
 */
#include "game/core/utils/IpAddressHelper.h"

#include <arpa/inet.h>
#include <ifaddrs.h>

namespace game::IpAddressHelper {
namespace {

std::vector<std::string> InterfaceAddresses() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    // Frees the list from getifaddrs on every way out, also when a string allocation throws.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    std::vector<std::string> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may come without an address, so the pointer is tested before the family is
        // read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        std::array<char, INET_ADDRSTRLEN> text{};
        const in_addr& address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        if (inet_ntop(AF_INET, &address, text.data(), text.size())) addresses.emplace_back(text.data());
    }
    return addresses;
}

}  // namespace

std::string GetLocalIP() {
    return ChooseLocalIP(InterfaceAddresses());
}

std::string ChooseLocalIP(const std::vector<std::string>& addresses) {
    const auto found = std::find_if(addresses.rbegin(), addresses.rend(), [](const std::string& address) {
        // The colon test drops IPv6 texts, which InterfaceAddresses never yields but a list from
        // elsewhere may hold.
        return address.find(':') == std::string::npos && address != "127.0.0.1";
    });
    return found == addresses.rend() ? "" : *found;
}

}  // namespace game::IpAddressHelper
