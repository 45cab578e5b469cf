/*
 * Runs the two local servers that tests can point a download at. One is a Python script started as
 * a child process: it prints its port first, and later questions are answered by searching the
 * same captured output. The other is a bare listening socket, whose backlog takes clients without
 * an accept call.
 */
#include "update_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

namespace extensions_test {

namespace {
std::string loopbackUrl(int port, const std::string& path)
{
    return "http://127.0.0.1:" + std::to_string(port) + "/" + path;
}
}  // namespace

HttpServer::HttpServer()
{
    swtest::ChildProcess::Options options;
    options.args = {"/usr/bin/python3", SW_SOURCE_DIR "/tests/extensions/http_server.py", _root.path()};
    _process = std::make_unique<swtest::ChildProcess>(options);
    // The port is parsed from the first line, so that line has to be complete before the output is
    // read.
    if (!_process->waitForOutput("\n", 10000)) throw std::runtime_error("the HTTP server did not start");
    const std::string first = _process->output();
    if (first.rfind("port ", 0) != 0) throw std::runtime_error("the HTTP server said: " + first);
    // For "port 8123" the first five characters are skipped and 8123 is left; stoi stops at the
    // line break.
    _port = std::stoi(first.substr(5));
}

std::string HttpServer::url(const std::string& path) const
{
    return loopbackUrl(_port, path);
}

std::string HttpServer::requests() const
{
    std::istringstream lines(_process->output());
    std::string line, requests;
    while (std::getline(lines, line)) {
        if (line.rfind("GET ", 0) == 0) requests += line + "\n";
    }
    return requests;
}

int64_t HttpServer::sentTo(const std::string& path) const
{
    // The blank at the end keeps path "a" from matching the record of "ab".
    const std::string mark = "SENT " + path + " ";
    if (!_process->waitForOutput(mark, 10000)) return -1;
    const std::string output = _process->output();
    // Searching from the end takes the newest record when a path was served more than once.
    return std::stoll(output.substr(output.rfind(mark) + mark.size()));
}

SilentServer::SilentServer()
{
    _socket = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the kernel picks a free one; getsockname then writes it back into the
    // same struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_socket, 4) != 0 ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("no silent server");
    }
    _port = ntohs(address.sin_port);
}

SilentServer::~SilentServer()
{
    if (_socket >= 0) close(_socket);
}

std::string SilentServer::url(const std::string& path) const
{
    return loopbackUrl(_port, path);
}

std::string SilentServer::address() const
{
    return "127.0.0.1:" + std::to_string(_port);
}

bool SilentServer::contacted() const
{
    // A connection the kernel has taken waits to be accepted: the socket reads as ready.
    pollfd ready{_socket, POLLIN, 0};
    // The timeout of 0 makes this a look and not a wait: false means that nobody has connected
    // yet.
    return poll(&ready, 1, 0) > 0;
}

}  // namespace extensions_test
