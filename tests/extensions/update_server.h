#pragma once
// Servers on 127.0.0.1 for the asset-update tests: a real HTTP server (python3's http.server)
// over a folder, with hostile answers of its own (see http_server.py), and one that takes
// connections and never answers.

#include <cstdint>
#include <memory>
#include <string>

#include "child_process.h"
#include "temp_dir.h"

namespace extensions_test {

class HttpServer {
public:
    HttpServer();
    const std::string& root() const { return _root.path(); }
    std::string url(const std::string& path) const;
    // The paths requested so far, one "GET <path>" line each.
    std::string requests() const;
    // What a hostile answer had sent to `path` when its last client went (waits up to 10 s);
    // -1 when it never ended.
    int64_t sentTo(const std::string& path) const;

private:
    swtest::TempDir _root;
    std::unique_ptr<swtest::ChildProcess> _process;
    int _port = 0;
};

// Listens and never accepts: the connection is made (by the kernel) and no byte ever comes.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string url(const std::string& path) const;
    // "127.0.0.1:<port>"
    std::string address() const;
    // Some client has connected.
    bool contacted() const;

private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace extensions_test
