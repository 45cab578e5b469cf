#pragma once
// What the 2144 launcher's window hears from the game: WM_COPYDATA whose dwData is the kind and
// whose data is 2056 bytes, little-endian: the kind (32-bit), then the launcher's token as
// UTF-16 with its NUL, then zero bytes to the end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "CommandLineParser.h"

enum LauncherMessageKind : std::int32_t
{
    kLauncherQuit = 1,
    kLauncherInit = 2,
};

inline constexpr std::size_t kLauncherPayloadSize = 2056;
// Token units that fit before the NUL.
inline constexpr std::size_t kLauncherTokenCapacity = 1025;

using LauncherPayload = std::array<unsigned char, kLauncherPayloadSize>;

// Null when the token does not fit: a cut token is a wrong token.
std::optional<LauncherPayload> makeLauncherPayload(std::int32_t kind, const WideString& token);

// The "--winid" text as a decimal window handle, read as strtol does (leading blanks, a sign, the
// digits up to anything else; 0 without digits), held to the 32-bit range.
std::int32_t parseLauncherWindow(const std::string& winid);

// A handle that may be told: not 0, not negative, not the broadcast handle.
bool isLauncherWindow(std::int32_t handle);

// Tells the launcher's window synchronously and returns true once it was asked; false, with a
// log line that never holds the token, when the handle or the token rules the message out.
bool sendLauncherMessage(const std::string& winid, std::int32_t kind, const WideString& token);
