/*
 * Answers whether the machine has a network connection, from the system's interface list unless an
 * answer is pinned. The pin is one process-wide atomic, so setting and reading it take no lock.
 */
#include "framework/net/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace fw::System::Network {

namespace {

// -1: ask the system; 0 or 1: the pinned answer.
std::atomic<int> pinned{-1};

bool SystemHasNetwork() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* i = list; i != nullptr && !found; i = i->ifa_next) {
    // An interface can be listed without an address, so the pointer is tested before its family is
    // read.
    if (i->ifa_addr == nullptr) continue;
    int family = i->ifa_addr->sa_family;
    bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
    found = up && !(i->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace

bool IsConnected() {
  int answer = pinned.load();
  return answer < 0 ? SystemHasNetwork() : answer == 1;
}

void SetIsConnectedOverride(std::optional<bool> connected) {
  pinned = connected.has_value() ? (*connected ? 1 : 0) : -1;
}

}  // namespace fw::System::Network
