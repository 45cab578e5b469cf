#include "AppHepler.h"

#include <winsock2.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Base64.h"
#include "DeviceEx.h"
#include "SimulatorWin.h"
#include "UrlEscape.h"

namespace {

// Written in the console's code page, which is UTF-8 here (GBK on a Chinese Windows console).
const char kIpLineFormat[] = "本机IP地址： %s \n";

} // namespace

void AppHepler::replaceAll(std::string& text, const std::string& pattern, const std::string& replacement)
{
    if (pattern.empty())
        return;
    size_t position = text.find(pattern);
    if (position == std::string::npos)
        return;
    // Built anew rather than replaced in place, which would move the rest of the text each time.
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (; position != std::string::npos; position = text.find(pattern, from))
    {
        out.append(text, from, position - from);
        out += replacement;
        from = position + pattern.size();
    }
    out.append(text, from, std::string::npos);
    text.swap(out);
}

std::string AppHepler::base_encode(std::string text, bool escape)
{
    if (escape)
        return base64EncodeEscaped(text);
    return base64_encode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()));
}

std::string AppHepler::base_decode(std::string text, bool escape)
{
    if (escape)
        unescapeForUrl(text);
    return base64_decode(text);
}

std::string AppHepler::getDeviceIPAddress()
{
    WSADATA wsaData;
    if (WSAStartup(0x0202, &wsaData) != 0)
        return "localIp";

    std::string result;
    char hostName[256] = {};
    // A name that fills the buffer need not be terminated.
    if (gethostname(hostName, sizeof(hostName) - 1) == 0)
    {
        hostName[sizeof(hostName) - 1] = '\0';
        if (const hostent* host = gethostbyname(hostName))
        {
            if (host->h_addrtype == AF_INET && host->h_addr_list)
            {
                for (char** address = host->h_addr_list; *address; ++address)
                {
                    in_addr ipv4;
                    memcpy(&ipv4, *address, sizeof(ipv4));
                    result = inet_ntoa(ipv4);
                    printf(kIpLineFormat, result.c_str());
                }
                fflush(stdout);
            }
        }
    }
    WSACleanup();
    return result;
}

std::string AppHepler::getMacAddress()
{
    return player::DeviceEx::getInstance()->getUserGUID();
}

void AppHepler::showSimulatorWin(int showCommand)
{
    if (showCommand < 0 || showCommand > 11)
        return;
    if (HWND window = SimulatorWin::getInstance()->getHwnd())
        ShowWindow(window, showCommand);
}

void AppHepler::topSimulatorWin()
{
    HWND window = SimulatorWin::getInstance()->getHwnd();
    if (!window)
        return;
    RECT rect = {};
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int x = (GetSystemMetrics(SM_CXFULLSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYFULLSCREEN) - height) / 2;
    SetWindowPos(window, HWND_TOPMOST, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    if (GetForegroundWindow() != window)
        SetForegroundWindow(window);
}
