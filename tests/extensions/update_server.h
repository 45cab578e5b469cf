#pragma once
// Servers on 127.0.0.1 for the asset-update tests: a real HTTP server (python3's http.server)
// over a folder, and one that takes connections and never answers.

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
    std::string requests() const { return _process->output(); }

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

private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace extensions_test
