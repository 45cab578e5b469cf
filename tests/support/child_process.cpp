#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "temp_dir.h"

extern char** environ;

namespace swtest {

ChildProcess::ChildProcess(Options options)
{
    _outputFile = options.outputFile;
    if (_outputFile.empty())
    {
        char name[] = "/tmp/sw-child-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0)
            throw std::runtime_error("mkstemp failed");
        close(fd);
        _outputFile = name;
    }
    const int out = open(_outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0)
        throw std::runtime_error("cannot open " + _outputFile);

    _pid = fork();
    if (_pid < 0)
        throw std::runtime_error("fork failed");
    if (_pid == 0)
    {
        dup2(out, 1);
        dup2(out, 2);
        close(out);
        for (const auto& [name, value] : options.env)
        {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0)
            ::_exit(126);
        std::vector<char*> argv;
        for (auto& arg : options.args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        ::_exit(127);
    }
    close(out);
}

ChildProcess::~ChildProcess()
{
    if (running())
    {
        kill();
        wait(5000);
    }
    unlink(_outputFile.c_str());
}

std::optional<int> ChildProcess::wait(int timeoutMs)
{
    if (_exitCode)
        return _exitCode;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        int status = 0;
        const pid_t done = waitpid(_pid, &status, WNOHANG);
        if (done == _pid)
        {
            _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return _exitCode;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool ChildProcess::running()
{
    return _pid > 0 && !wait(0);
}

void ChildProcess::kill()
{
    if (_pid > 0 && !_exitCode)
        ::kill(_pid, SIGKILL);
}

std::string ChildProcess::output() const
{
    return readFile(_outputFile);
}

bool ChildProcess::waitForOutput(const std::string& text, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        if (output().find(text) != std::string::npos)
            return true;
        if (!running() || std::chrono::steady_clock::now() >= deadline)
            return output().find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int runToEnd(ChildProcess::Options options, int timeoutMs, std::string* output)
{
    ChildProcess child(std::move(options));
    const auto code = child.wait(timeoutMs);
    if (output)
        *output = child.output();
    return code ? *code : -1;
}

} // namespace swtest
