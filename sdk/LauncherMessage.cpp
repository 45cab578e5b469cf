/*
 * Packs a kind and a token into a fixed-size block and hands it to the launcher's window.
 * sendLauncherMessage checks the handle first, then builds the payload, and sends only if both
 * succeed. The other functions do the separate steps and touch no shared state.
 */
#include "LauncherMessage.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>

#include "cocos2d.h"

std::optional<LauncherPayload> makeLauncherPayload(std::int32_t kind, const WideString& token)
{
    // The capacity fills the block exactly: 4 bytes of kind, 1025 * 2 of token and 2 of NUL make
    // 2056.
    if (token.size() > kLauncherTokenCapacity) return std::nullopt;
    // Zeroed at the start, which supplies the token's NUL and the padding without writing them
    // later.
    LauncherPayload payload{};
    const auto kindBits = static_cast<std::uint32_t>(kind);
    for (int i = 0; i < 4; ++i) payload[i] = static_cast<unsigned char>(kindBits >> (8 * i));
    // The units one by one: the launcher reads UTF-16LE, whatever this machine's byte order.
    std::size_t offset = 4;
    for (WCHAR unit : token)
    {
        payload[offset++] = static_cast<unsigned char>(unit & 0xFF);
        payload[offset++] = static_cast<unsigned char>(unit >> 8);
    }
    return payload;
}

std::int32_t parseLauncherWindow(const std::string& winid)
{
    // Parsed in 64 bits because long has 32 on Windows; "4294967297" is thus held to INT32_MAX
    // instead of wrapping to 1.
    const long long value = std::strtoll(winid.c_str(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

bool isLauncherWindow(std::int32_t handle)
{
    // A message to the broadcast handle would go to every top-level window, token included.
    const auto broadcast = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(HWND_BROADCAST));
    return handle > 0 && handle != broadcast;
}

bool sendLauncherMessage(const std::string& winid, std::int32_t kind, const WideString& token)
{
    const std::int32_t handle = parseLauncherWindow(winid);
    if (!isLauncherWindow(handle))
    {
        cocos2d::log("SdkChannel2144: no launcher window to tell (handle %d), message %d not sent", handle, kind);
        return false;
    }
    std::optional<LauncherPayload> payload = makeLauncherPayload(kind, token);
    if (!payload)
    {
        cocos2d::log("SdkChannel2144: the launcher token is longer than %d units, message %d not sent",
                     static_cast<int>(kLauncherTokenCapacity), kind);
        return false;
    }

    // The struct and the payload can live on the stack because SendMessageW returns only after the
    // receiver has handled the message.
    COPYDATASTRUCT copydata;
    copydata.dwData = static_cast<ULONG_PTR>(kind);
    copydata.cbData = static_cast<DWORD>(payload->size());
    copydata.lpData = payload->data();
    const HWND window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(handle)));
    // The launcher's answer means nothing to the game.
    SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copydata));
    return true;
}
