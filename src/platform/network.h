// Whether the machine is on a network.
#pragma once

namespace network {

// True when an interface other than loopback is up; the configuration switch "network.connected" overrides it.
bool isConnected();

}  // namespace network
