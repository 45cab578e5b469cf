#include "SimulatorWin.h"

#include <commctrl.h>
#include <iconv.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "AppDelegate.h"
#include "AppHepler.h"
#include "ConfigParser.h"
#include "LaunchSecrets.h"
#include "TextConversion.h"
#include "ProjectDirectory.h"
#include "SdkHelper.h"
#include "cocos2d.h"
#include "RuntimeEngine.h"
#include "PlayerWin.h"
#include "win32/command_line.h"

USING_NS_CC;

SimulatorWin* SimulatorWin::_instance = nullptr;
WNDPROC SimulatorWin::previousWindowProc = nullptr;

namespace {

// The product name as the program stores it, in the ANSI code page (GBK).
const char kWindowTitleGbk[] = "Stonewake";
const int kCursorResourceId = 201;
// Exit code when no game window can be made; 1 is the channel gate's refusal.
const int kExitNoWindow = 2;

// The process's UTF-16 arguments, each unit copied into one byte (no code-page conversion).
// In UTF-8, the narrow encoding of Linux file names: cutting each unit to a byte would turn a
// project folder with non-ASCII characters into another path. ASCII arguments stay as they are.
std::vector<std::string> narrowedArguments()
{
    std::vector<std::string> args;
    for (const auto& wide : win32::wideArgv())
        args.push_back(wideToUtf8(wide));
    // Launchers pass absolute folders; a shell user types relative ones.
    std::error_code error;
    const std::string currentDir = std::filesystem::current_path(error).string();
    return withAbsoluteProjectFolders(std::move(args), error ? std::string() : currentDir);
}

float screenScaleForDpi(int dpi)
{
    if (dpi >= 192) return 2.0f;
    if (dpi >= 144) return 1.5f;
    if (dpi >= 120) return 1.25f;
    return 1.0f;
}

} // namespace

SimulatorWin* SimulatorWin::getInstance()
{
    if (!_instance)
        _instance = new SimulatorWin();
    return _instance;
}

SimulatorWin::SimulatorWin() = default;

SimulatorWin::~SimulatorWin()
{
    delete _appDelegate;
    if (_debugLogFile)
        fclose(_debugLogFile);
}

void SimulatorWin::quit()
{
    Director::getInstance()->end();
}

void SimulatorWin::relaunch()
{
    _projectConfig.setWindowOffset(Vec2(static_cast<float>(getPositionX()), static_cast<float>(getPositionY())));
    openNewPlayerWithProjectConfig(_projectConfig);
    quit();
}

void SimulatorWin::openNewPlayer()
{
    openNewPlayerWithProjectConfig(_projectConfig);
}

void SimulatorWin::openNewPlayerWithProjectConfig(const ProjectConfig& config)
{
    std::string commandLine = getApplicationExePath();
    commandLine.append(" ");
    commandLine.append(config.makeCommandLine(0x3FFF));
    log("SimulatorWin::openNewPlayerWithProjectConfig(): %s", launch_secrets::masked(commandLine).c_str());

    WCHAR command[1024] = {};
    MultiByteToWideChar(CP_UTF8, 0, commandLine.c_str(), -1, command, 1024);
    command[1023] = 0;
    STARTUPINFOW startupInfo = {};
    startupInfo.cb = sizeof(startupInfo);
    PROCESS_INFORMATION processInfo = {};
    if (!CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startupInfo, &processInfo))
        log("PlayerTaskWin::run() - create process failed, for execute %s", launch_secrets::masked(commandLine).c_str());
}

void SimulatorWin::openProjectWithProjectConfig(const ProjectConfig& config)
{
    openNewPlayerWithProjectConfig(config);
    quit();
}

int SimulatorWin::getPositionX()
{
    RECT rect = {};
    GetWindowRect(_windowHandle, &rect);
    return rect.left;
}

int SimulatorWin::getPositionY()
{
    RECT rect = {};
    GetWindowRect(_windowHandle, &rect);
    return rect.top;
}

void SimulatorWin::setZoom(float frameScale)
{
    _projectConfig.setFrameScale(frameScale);
    if (auto* glview = Director::getInstance()->getOpenGLView())
        glview->setFrameZoomFactor(frameScale);
}

void SimulatorWin::initGLContextAttrs()
{
    GLContextAttrs attrs = {8, 8, 8, 8, 24, 8, 0};
    GLView::setGLContextAttrs(attrs);
}

std::string SimulatorWin::getApplicationExePath()
{
    WCHAR path[260] = {};
    GetModuleFileNameW(nullptr, path, 260);
    std::unique_ptr<char[]> utf8(convertTCharToUtf8(path));
    return utf8.get();
}

std::string SimulatorWin::getApplicationPath()
{
    std::string path = getApplicationExePath();
    for (char& c : path)
        if (c == '\\')
            c = '/';
    const auto lastSlash = path.find_last_of('/');
    return lastSlash == std::string::npos ? std::string() : path.substr(0, lastSlash);
}

char* SimulatorWin::convertTCharToUtf8(const WCHAR* src)
{
    size_t units = 0;
    while (src[units])
        ++units;
    const size_t size = units * 3 + 1;
    char* utf8 = new char[size]();
    WideCharToMultiByte(CP_UTF8, 0, src, -1, utf8, static_cast<int>(size), nullptr, nullptr);
    return utf8;
}

void SimulatorWin::parseCocosProjectConfig(ProjectConfig& config)
{
    const std::vector<std::string> args = narrowedArguments();
    launch_secrets::remember(args);

    ProjectConfig project;
    if (args.size() >= 2)
    {
        if (!args[1].empty() && args[1][0] == '/')
            project.setProjectDir(args[1]);
        project.parseCommandLine(args);
    }

    ConfigParser* parser = ConfigParser::getInstance();
    parser->readConfig(project.getProjectDir() + "config.json");

    config.setConsolePort(parser->getConsolePort());
    config.setFileUploadPort(parser->getUploadPort());
    config.setFrameSize(parser->getInitViewSize());
    if (parser->isLanscape())
        config.changeFrameOrientationToLandscape();
    else
        config.changeFrameOrientationToPortait();
    config.setScriptFile(parser->getEntryFile());
}

int SimulatorWin::run()
{
    // Common controls (list-view, tree-view, bar, tab, up-down, progress, hot-key, animate).
    INITCOMMONCONTROLSEX commonControls = {};
    commonControls.dwSize = 8;
    commonControls.dwICC = 0xFF;
    InitCommonControlsEx(&commonControls);

    // config.json first, then the command line over it: an option wins over the file.
    parseCocosProjectConfig(_projectConfig);
    const std::vector<std::string> args = narrowedArguments();
    _projectConfig.parseCommandLine(args);

    // Project directory when no option named one.
    if (_projectConfig.getProjectDir().empty())
    {
        const ProjectDirectoryChoice choice = chooseProjectDirectory(args);
        if (choice.fromOnlyArgument)
            _projectConfig.setDebuggerType(2);
        _projectConfig.setProjectDir(choice.directory);
    }
    const std::string projectDir = _projectConfig.getProjectDir();

    // A channel that lacks its launch parameters ends the program before any window exists.
    SdkHelper* sdk = SdkHelper::getInstance();
    sdk->initVersionChannelId(projectDir);
    const int channelId = sdk->getWinSdkChannelId();
    if (channelId > 0)
    {
        ISdkChannel* channel = sdk->buildSdk(channelId);
        if (channel && !channel->isInitSdk())
            return 1;
    }

    _appDelegate = new AppDelegate();

    // The engine runtime puts the project directory into the search paths.
    RuntimeEngine::getInstance()->setProjectConfig(projectDir, _projectConfig.getFirstSearchPath());

    if (_projectConfig.isWriteDebugLogToFile())
    {
        const std::string logPath = _projectConfig.getDebugLogFilePath();
        _debugLogFile = fopen(logPath.c_str(), "w");
        if (!_debugLogFile)
            log("Cannot create debug log file %s", launch_secrets::masked(logPath).c_str());
    }

    SetCurrentDirectoryA(projectDir.c_str());
    FileUtils::getInstance()->setDefaultResourceRootPath(projectDir);
    FileUtils::getInstance()->setWritablePath(_projectConfig.getWritableRealPath());

    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    const float screenScale = screenScaleForDpi(dpi);
    log("SCREEN DPI = %d, SCREEN SCALE = %0.2f", dpi, screenScale);

    // A retina frame is scaled by size, any other by zoom.
    Size frameSize = _projectConfig.getFrameSize();
    float frameZoomFactor = screenScale;
    if (_projectConfig.isRetinaDisplay())
    {
        frameSize.width *= screenScale;
        frameSize.height *= screenScale;
        frameZoomFactor = 1.0f;
    }
    const Rect frameRect(0, 0, frameSize.width, frameSize.height);
    ConfigParser::getInstance()->setInitViewSize(frameSize);

    // A failed conversion leaves the title as stored.
    std::string title = kWindowTitleGbk;
    gbkToUtf8(title, "gbk", "utf-8");

    // The window is never resizable, whatever -resize-window says.
    initGLContextAttrs();
    auto* glview = GLViewImpl::createWithRect(title, frameRect, frameZoomFactor, false);
    if (!glview)
    {
        log("Cannot create the game window (no display, or a frame of %0.0f x %0.0f at zoom %0.2f); exiting",
            frameSize.width, frameSize.height, frameZoomFactor);
        return kExitNoWindow;
    }

    // Window services, dropped files and the program's own cursor.
    _windowHandle = glview->getWin32Window();
    player::PlayerWin::createWithHwnd(_windowHandle);
    DragAcceptFiles(_windowHandle, TRUE);
    SetClassLongW(_windowHandle, GCL_HCURSOR, 0);
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongW(_windowHandle, GWL_HINSTANCE));
    _clientCursor = LoadCursorW(instance, MAKEINTRESOURCEW(kCursorResourceId));
    SetCursor(_clientCursor);

    auto* director = Director::getInstance();
    director->setOpenGLView(glview);
    director->setAnimationInterval(1.0f / 60.0f);

    if (!projectDir.empty())
        setZoom(_projectConfig.getFrameScale());

    // Moved only when both coordinates are non-zero (a NaN counts as non-zero).
    const Vec2 offset = _projectConfig.getWindowOffset();
    if (offset.x != 0 && offset.y != 0)
    {
        RECT rect = {};
        GetWindowRect(_windowHandle, &rect);
        const auto toInt = [](float v) { return std::isfinite(v) && std::fabs(v) < 1e9f ? static_cast<int>(v) : 0; };
        MoveWindow(_windowHandle, toInt(offset.x), toInt(offset.y), rect.right - rect.left, rect.bottom - rect.top, FALSE);
    }

    FileUtils::getInstance()->addSearchPath(getApplicationPath(), false);
    FileUtils::getInstance()->setPopupNotify(false);
    _projectConfig.dump();

    // Our window procedure in front of the engine's.
    Application* app = Application::getInstance();
    previousWindowProc = reinterpret_cast<WNDPROC>(
        SetWindowLongW(_windowHandle, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&SimulatorWin::windowProc)));

    // Centred and raised, even when a position was given; then the engine's loops run.
    AppHepler::topSimulatorWin();
    return app->run();
}

int gbkToUtf8(std::string& text, const char* fromCode, const char* toCode)
{
    iconv_t converter = iconv_open(toCode, fromCode);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return -1;
    std::vector<char> output(text.size() * 4 + 1, 0);
    char* in = text.empty() ? nullptr : &text[0];
    size_t inLeft = text.size();
    char* out = output.data();
    size_t outLeft = output.size() - 1;
    const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1))
        return -1;
    text.assign(output.data());
    return 0;
}
