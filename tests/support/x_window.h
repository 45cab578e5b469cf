#pragma once

#include <optional>
#include <string>

namespace swtest {

struct WindowGeometry
{
    int x = 0, y = 0, width = 0, height = 0;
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
    // What the close button does: a WM_DELETE_WINDOW client message.
    void requestClose(unsigned long window);

private:
    void* _display = nullptr;
};

} // namespace swtest
