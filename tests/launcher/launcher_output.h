#pragma once
// Reading the test launcher's lines (launcher_main.cpp) and what its window must have received.

#include <cstdio>
#include <string>
#include <vector>

namespace launcher_test {

// One "launcher: WM_COPYDATA ..." line.
struct Record
{
    size_t position;  // where the line starts in the output
    unsigned long wParam, dwData;
    unsigned cbData;
    std::string data;  // hex
};

inline std::vector<Record> recordsIn(const std::string& output)
{
    std::vector<Record> records;
    const std::string marker = "launcher: WM_COPYDATA ";
    for (size_t at = output.find(marker); at != std::string::npos; at = output.find(marker, at + 1))
    {
        const std::string line = output.substr(at, output.find('\n', at) - at);
        Record r{at, 0, 0, 0, {}};
        std::vector<char> data(line.size() + 1, '\0');
        if (std::sscanf(line.c_str(), "launcher: WM_COPYDATA wParam=%lu dwData=%lu cbData=%u data=%s", &r.wParam,
                        &r.dwData, &r.cbData, data.data()) >= 3)
        {
            r.data = data.data();
            records.push_back(r);
        }
    }
    return records;
}

// The 2144 payload in hex: the kind (32-bit little-endian), the token as UTF-16LE, then zero
// bytes to 2056.
inline std::string expectedPayload(int kind, const std::u16string& token)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02x000000", kind);
    std::string hex = text;
    for (char16_t unit : token)
    {
        std::snprintf(text, sizeof text, "%02x%02x", unit & 0xFF, unit >> 8);
        hex += text;
    }
    hex.append(2 * 2056 - hex.size(), '0');
    return hex;
}

}  // namespace launcher_test
