/*
 * Looks through the system's interfaces for one that is running, is not loopback and has an IPv4
 * or IPv6 address.
 */
#include "platform/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/config.h"

namespace network {
namespace {

bool hasLiveInterface() {
    ifaddrs* interfaces = nullptr;
    // If the list cannot be had, the machine counts as connected.
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        // An entry may come without an address, so the pointer is tested before its family is
        // read.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // The mask keeps two flags, and the comparison wants the first set and the second clear.
        const bool isLive = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        found = isLive && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

bool isConnected() {
    return config::getBool("network.connected", hasLiveInterface());
}

}  // namespace network
