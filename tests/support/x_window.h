#pragma once

#include <optional>
#include <cstdint>
#include <string>
#include <vector>

namespace swtest {

struct WindowGeometry
{
    int x = 0, y = 0, width = 0, height = 0;
};

// What the X server shows of a window: rows top first, r, g, b per pixel.
struct Screenshot
{
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    // The pixel at (x, y) counted from the bottom left, as GL counts.
    uint32_t at(int x, int y) const; // 0xRRGGBB
};

// A look at the X server named by DISPLAY (or `display`): real windows, as another client sees them.
class XSession
{
public:
    explicit XSession(const std::string& display = "");
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool connected() const { return _display != nullptr; }
    // The id of a mapped window titled `title`, waiting up to `timeoutMs`.
    std::optional<unsigned long> findWindow(const std::string& title, int timeoutMs);
    bool exists(unsigned long window);
    std::optional<WindowGeometry> geometry(unsigned long window);
    int screenWidth() const;
    int screenHeight() const;
    std::optional<Screenshot> capture(unsigned long window);
    // What the close button does: a WM_DELETE_WINDOW client message.
    void requestClose(unsigned long window);

private:
    void* _display = nullptr;
};

} // namespace swtest
