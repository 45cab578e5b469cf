#include "DeviceEx.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <sys/socket.h>

#include <cstdio>

namespace player {

namespace {
const char kFallbackGUID[] = "guid-fixed-1234567890";

// The interface list as the system gives it, one entry per link-layer address.
std::vector<DeviceEx::Adapter> systemAdapters()
{
    std::vector<DeviceEx::Adapter> adapters;
    struct ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return adapters;
    for (struct ifaddrs* ifa = list; ifa; ifa = ifa->ifa_next) {
        if (!ifa->ifa_addr || ifa->ifa_addr->sa_family != AF_PACKET) continue;
        const auto* link = reinterpret_cast<const struct sockaddr_ll*>(ifa->ifa_addr);
        DeviceEx::Adapter adapter;
        adapter.name = ifa->ifa_name ? ifa->ifa_name : "";
        adapter.loopback = (ifa->ifa_flags & IFF_LOOPBACK) != 0;
        adapter.hardwareType = link->sll_hatype;
        const size_t length = link->sll_halen <= sizeof link->sll_addr ? link->sll_halen : sizeof link->sll_addr;
        adapter.address.assign(link->sll_addr, link->sll_addr + length);
        adapters.push_back(adapter);
    }
    freeifaddrs(list);
    return adapters;
}
}  // namespace

DeviceEx* DeviceEx::getInstance()
{
    static DeviceEx* instance = new DeviceEx();
    return instance;
}

DeviceEx::DeviceEx() : _userGUID(userGUIDFromAdapters(systemAdapters())) {}

std::string DeviceEx::userGUIDFromAdapters(const std::vector<Adapter>& adapters)
{
    for (const Adapter& adapter : adapters) {
        if (adapter.loopback || adapter.hardwareType != ARPHRD_ETHER || adapter.address.size() != 6) continue;
        const auto& a = adapter.address;
        char text[18];
        std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
        return text;
    }
    return kFallbackGUID;
}

}  // namespace player
