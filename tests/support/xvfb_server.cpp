#include "xvfb_server.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "child_process.h"
#include "x_window.h"

namespace swtest {

XvfbServer::XvfbServer(int dpi, int width, int height)
{
    for (int number = 90 + getpid() % 400; number < 1000; number += 7)
    {
        const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        if (access(lock.c_str(), F_OK) == 0)
            continue;
        const std::string display = ":" + std::to_string(number);
        ChildProcess::Options options;
        options.args = {"/usr/bin/Xvfb", display, "-screen", "0",
                        std::to_string(width) + "x" + std::to_string(height) + "x24", "-dpi", std::to_string(dpi),
                        "-nolisten", "tcp"};
        auto process = std::make_unique<ChildProcess>(options);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline && process->running())
        {
            XSession probe(display);
            if (probe.connected())
            {
                _process = std::move(process);
                _display = display;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
}

XvfbServer::~XvfbServer()
{
    if (_process)
    {
        _process->kill();
        _process->wait(5000);
    }
}

} // namespace swtest
