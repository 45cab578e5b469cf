// The game window's procedure, driven from outside the real program as other programs would:
// WM_COPYDATA and WM_COMMAND from a second process, a drop from an X drag source, the pointer
// moved over the window.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host_fixture.h"
#include "x_cursor.h"
#include "x_drop_source.h"
#include "x_window.h"
#include "xvfb_server.h"

using namespace swtest;

namespace {

const int kTimeoutMs = 20000;

// The game's window handle: the only listener in the game's private socket folder, named by the
// handle's number.
std::optional<HWND> onlyWindowIn(const std::string& socketFolder, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    do
    {
        std::error_code error;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(socketFolder, error))
            names.push_back(entry.path().filename().string());
        if (names.size() == 1)
            return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::stoul(names[0])));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

size_t occurrences(const std::string& text, const std::string& needle)
{
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

// The game on a screen of its own, with a private XDG_RUNTIME_DIR that this process shares for
// its SendMessageW calls.
class WindowProc : public testing::Test
{
protected:
    void start(const std::string& mainLua, const std::vector<std::string>& extraArgs = {})
    {
        ASSERT_TRUE(server_.started());
        ProjectFiles files;
        files.mainLua = mainLua + "print('main.lua ran')\n";
        project_ = std::make_unique<TestProject>(files);
        std::vector<std::string> args = {"-workdir", project_->dir()};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        game_ = std::make_unique<ChildProcess>(
            programOptions(args, {{"DISPLAY", server_.display()}, {"XDG_RUNTIME_DIR", runtimeDir_.path()}}));

        x_ = std::make_unique<XSession>(server_.display());
        ASSERT_TRUE(x_->connected());
        const auto window = x_->findWindow("Stonewake", kTimeoutMs);
        ASSERT_TRUE(window) << game_->output();
        xWindow_ = *window;
        // From here on the host's procedure is in front of the engine's.
        ASSERT_TRUE(game_->waitForOutput("[LUA-print] main.lua ran", kTimeoutMs)) << game_->output();

        const char* previous = std::getenv("XDG_RUNTIME_DIR");
        previousRuntimeDir_ = previous ? std::optional<std::string>(previous) : std::nullopt;
        setenv("XDG_RUNTIME_DIR", runtimeDir_.path().c_str(), 1);
        const auto hwnd = onlyWindowIn(runtimeDir_.path() + "/stonewake-win32", kTimeoutMs);
        ASSERT_TRUE(hwnd) << "no single listener in " << runtimeDir_.path();
        hwnd_ = *hwnd;
    }

    void TearDown() override
    {
        if (game_)
            game_->kill();
        if (previousRuntimeDir_)
            setenv("XDG_RUNTIME_DIR", previousRuntimeDir_->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

    void sendCopyData(ULONG_PTR kind, const std::string& bytes)
    {
        COPYDATASTRUCT copy = {};
        copy.dwData = kind;
        copy.cbData = static_cast<DWORD>(bytes.size());
        copy.lpData = const_cast<char*>(bytes.data());
        SendMessageW(hwnd_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    }

    XvfbServer server_{96};
    TempDir runtimeDir_;
    std::optional<std::string> previousRuntimeDir_;
    std::unique_ptr<TestProject> project_;
    std::unique_ptr<ChildProcess> game_;
    std::unique_ptr<XSession> x_;
    unsigned long xWindow_ = 0;
    HWND hwnd_ = nullptr;
};

} // namespace

TEST_F(WindowProc, CopyDataOfKindOneAddsALineToTheDebugLog)
{
    ASSERT_NO_FATAL_FAILURE(start("", {"-write-debug-log", "debug.log"}));
    const std::string logPath = project_->dir() + "/debug.log";

    sendCopyData(1, std::string("hello\0", 6));
    sendCopyData(2, std::string("not a log line\0", 15));
    // No NUL inside cbData: the line is the cbData bytes, nothing after them.
    sendCopyData(1, "no terminator");
    sendCopyData(1, std::string("cut\0after", 9));
    sendCopyData(1, "");

    // Each SendMessageW returns once the game has handled the message; each line is flushed.
    EXPECT_EQ("hello\nno terminator\ncut\n\n", readFile(logPath)) << game_->output();
    EXPECT_TRUE(game_->running()) << game_->output();
}

TEST_F(WindowProc, DroppedFilesRaiseOneDropEventAndReleaseTheDropOnce)
{
    ASSERT_NO_FATAL_FAILURE(start(R"lua(
local dispatcher = cc.Director:getInstance():getEventDispatcher()
dispatcher:addCustomEventListener("APP.EVENT.DROP", function(event) print("drop heard: " .. event:getEventName()) end)
)lua"));

    std::string error;
    // The target finishes the drop only after its drop handling, listeners included, has run.
    ASSERT_TRUE(dropFiles(server_.display(), xWindow_,
                          {"/tmp/\xe5\x9b\xbe\xe7\x89\x87 \xe7\x9b\xae\xe5\xbd\x95/\xe5\x9c\xb0\xe5\x9b\xbe.png",
                           "/tmp/second.png", "/tmp/third.txt"},
                          kTimeoutMs, &error))
        << error << "\n" << game_->output();

    const std::string output = game_->output();
    EXPECT_EQ(1u, occurrences(output, "[LUA-print] drop heard: APP.EVENT.DROP\n")) << output;
    EXPECT_EQ(std::string::npos, output.find("after its DragFinish")) << output;
    EXPECT_TRUE(game_->running()) << output;
}

TEST_F(WindowProc, OverTheClientAreaTheCursorIsTheProgramsOwn)
{
    ASSERT_NO_FATAL_FAILURE(start(""));
    const auto cursor = cursorOverWindow(server_.display(), xWindow_, 64, 64, kTimeoutMs);
    ASSERT_TRUE(cursor) << "no XFixes on " << server_.display();
    EXPECT_EQ(64, cursor->width);
    EXPECT_EQ(64, cursor->height);
    EXPECT_EQ(0, cursor->xhot);
    EXPECT_EQ(0, cursor->yhot);
}

TEST_F(WindowProc, MenuCommandOfTheAboutItemOpensTheAboutBox)
{
    ASSERT_NO_FATAL_FAILURE(start(""));
    // Only a menu command (high word 0) of the About item's id opens the box.
    SendMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(32778, 1), 0);
    SendMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(32777, 0), 0);
    SendMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(32778, 0), 0);

    const std::string output = game_->output();
    EXPECT_EQ(1u, occurrences(output, "DialogBox: 203\n")) << output;
    EXPECT_TRUE(game_->running()) << output;
    EXPECT_TRUE(x_->exists(xWindow_));
}
