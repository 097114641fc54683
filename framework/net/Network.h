#pragma once

#include <optional>

namespace fw::System::Network {

// True when the computer has a usable network connection: an interface other
// than loopback that is up and running with an address.
bool IsConnected();

// Tests pin the answer of IsConnected; std::nullopt asks the system again.
void SetIsConnectedOverride(std::optional<bool> connected);

}  // namespace fw::System::Network
