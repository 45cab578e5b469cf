#pragma once

#include <string>

// The host's static utilities for the scripts: device address, Base64 with URL escaping, window control.
class AppHepler
{
public:
    static std::string base_encode(std::string text, bool escape);
    static std::string base_decode(std::string text, bool escape);
    static std::string getDeviceIPAddress();
    static std::string getMacAddress();
    static void showSimulatorWin(int showCommand);
    static void topSimulatorWin();
    static void replaceAll(std::string& text, const std::string& pattern, const std::string& replacement);
};
