// A stand-in for the 2144 platform's launcher: a window that listens, the game started with
// "--winid=<that window>" and the arguments given, and a line for every message the window gets.
//
//   sw_test_launcher [--reply-delay=MS] [--no-winid] [--winid-separator=C] [<program> <args>...]
//
// Without a program it only listens (until WM_CLOSE or a minute has passed). With one it ends
// when the game ends, with the game's exit code, and the game ends with it.
// Lines: "launcher: hwnd=<n>", "launcher: WM_COPYDATA wParam=<n> dwData=<n> cbData=<n>
// data=<hex>", "launcher: replied", "launcher: message 0x<msg>", "launcher: game exited with <code>".
#include <windows.h>

#include <win32/command_line.h>
#include <win32/messaging.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

unsigned replyDelayMs = 0;

std::string hex(const void* data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i)
    {
        const unsigned char byte = static_cast<const unsigned char*>(data)[i];
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

LRESULT CALLBACK launcherProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COPYDATA)
    {
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        std::printf("launcher: WM_COPYDATA wParam=%lu dwData=%lu cbData=%u data=%s\n",
                    static_cast<unsigned long>(wParam), static_cast<unsigned long>(copy->dwData), copy->cbData,
                    copy->lpData ? hex(copy->lpData, copy->cbData).c_str() : "");
        std::fflush(stdout);
        // A slow launcher: the game must wait for the answer before it goes on.
        std::this_thread::sleep_for(std::chrono::milliseconds(replyDelayMs));
        std::printf("launcher: replied\n");
        std::fflush(stdout);
        return TRUE;
    }
    std::printf("launcher: message 0x%04x\n", msg);
    std::fflush(stdout);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

pid_t startGame(const std::vector<std::string>& args)
{
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The game goes when the launcher goes, however it ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::perror("launcher: cannot start the game");
    _exit(127);
}

int exitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv)
{
    win32::setCommandLineFromArgv(argc, argv);
    bool passWinid = true;
    std::string separator = "=";
    std::vector<std::string> game;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (game.empty() && arg.rfind("--reply-delay=", 0) == 0)
            replyDelayMs = static_cast<unsigned>(std::strtoul(arg.c_str() + 14, nullptr, 10));
        else if (game.empty() && arg == "--no-winid")
            passWinid = false;
        else if (game.empty() && arg.rfind("--winid-separator=", 0) == 0)
            separator = arg.substr(18);
        else
            game.push_back(arg);
    }

    const HWND hwnd = win32::createMessageWindow(launcherProc);
    if (!hwnd)
    {
        std::fprintf(stderr, "launcher: no window\n");
        return 2;
    }
    const unsigned long handle = static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hwnd));
    std::printf("launcher: hwnd=%lu\n", handle);
    std::fflush(stdout);

    if (game.empty())
    {
        for (int i = 0; i < 600 && IsWindow(hwnd); ++i) win32::runMessageLoopFor(100);
        return 0;
    }

    if (passWinid) game.push_back("--winid" + separator + std::to_string(handle));
    const pid_t pid = startGame(game);
    if (pid < 0)
    {
        std::perror("launcher: fork");
        return 2;
    }
    for (;;)
    {
        win32::runMessageLoopFor(20);
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            std::printf("launcher: game exited with %d\n", exitCodeOf(status));
            std::fflush(stdout);
            return exitCodeOf(status);
        }
    }
}
