#pragma once
#include <string>
#include <vector>

namespace player {

class DeviceEx {
public:
    static DeviceEx* getInstance();

    // The MAC address text ("AA-BB-CC-DD-EE-FF") of the first Ethernet adapter with a 6-byte
    // address, loopback left out; "guid-fixed-1234567890" when there is none. Read from the
    // system once, when the device object is made.
    std::string getUserGUID() const { return _userGUID; }

    struct Adapter {
        std::string name;
        bool loopback = false;
        unsigned short hardwareType = 0;  // ARPHRD_* of the interface
        std::vector<unsigned char> address;
    };
    // The choice above, on a given interface list (in the system's order).
    static std::string userGUIDFromAdapters(const std::vector<Adapter>& adapters);

private:
    DeviceEx();
    std::string _userGUID;
};

}  // namespace player
