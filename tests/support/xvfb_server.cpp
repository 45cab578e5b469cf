#include "xvfb_server.h"

#include <poll.h>
#include <unistd.h>

#include <string>

#include "child_process.h"

namespace swtest {

XvfbServer::XvfbServer(int dpi, int width, int height)
{
    // Xvfb picks a free display number itself and writes it to the pipe once it accepts clients,
    // so tests that start servers at the same time never share one.
    int fds[2];
    if (pipe(fds) != 0)
        return;
    ChildProcess::Options options;
    options.args = {"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                    std::to_string(width) + "x" + std::to_string(height) + "x24", "-dpi", std::to_string(dpi),
                    "-nolisten", "tcp"};
    auto process = std::make_unique<ChildProcess>(options);
    close(fds[1]);

    std::string number;
    pollfd readable = {fds[0], POLLIN, 0};
    while (poll(&readable, 1, 10000) > 0)
    {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number.push_back(c);
    }
    close(fds[0]);
    if (number.empty())
        return;
    _process = std::move(process);
    _display = ":" + number;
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
