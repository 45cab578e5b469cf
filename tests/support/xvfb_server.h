#pragma once

#include <memory>
#include <string>

namespace swtest {

class ChildProcess;

// A private Xvfb on a free display number, for tests that need a screen of their own (e.g. its DPI).
class XvfbServer
{
public:
    XvfbServer(int dpi, int width = 1920, int height = 1080);
    ~XvfbServer();
    bool started() const { return !_display.empty(); }
    const std::string& display() const { return _display; }

private:
    std::unique_ptr<ChildProcess> _process;
    std::string _display;
};

} // namespace swtest
