#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace swtest {

// A real child process whose standard output and error go to one file.
class ChildProcess
{
public:
    struct Options
    {
        std::vector<std::string> args;                 // args[0] is the program
        std::map<std::string, std::optional<std::string>> env; // value to set, or nullopt to unset
        std::string workingDirectory;
        std::string outputFile;                        // default: a temp file
    };

    explicit ChildProcess(Options options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return _pid; }
    // Exit code, or 128 + signal; nullopt on time-out (the child keeps running).
    std::optional<int> wait(int timeoutMs);
    bool running();
    void kill();
    std::string output() const;
    // Waits until the output holds `text`; false on time-out or when the child ended without it.
    bool waitForOutput(const std::string& text, int timeoutMs);

private:
    pid_t _pid = -1;
    std::optional<int> _exitCode;
    std::string _outputFile;
};

// Runs to the end (or kills it after the time-out) and returns the exit code; -1 on time-out.
int runToEnd(ChildProcess::Options options, int timeoutMs, std::string* output = nullptr);

} // namespace swtest
