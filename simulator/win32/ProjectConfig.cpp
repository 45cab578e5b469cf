#include "ProjectConfig.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "LaunchSecrets.h"
#include "cocostudio/LocalizationManager.h"

namespace {

const char kProjectDirMacro[] = "$(PROJDIR)";
const size_t kProjectDirMacroLength = sizeof(kProjectDirMacro) - 1;
const char kSeparator = '/';

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isAbsolutePath(const std::string& path)
{
    return !path.empty() && path[0] == kSeparator;
}

void useNativeSeparators(std::string& path)
{
    for (char& c : path)
    {
        if (c == '\\') c = kSeparator;
    }
}

void appendSeparatorIfMissing(std::string& path)
{
    if (!path.empty() && path.back() != kSeparator) path.push_back(kSeparator);
}

// atoi's reading (leading blanks, a sign, digits, the rest ignored, 0 without a number), but a
// value that an int cannot hold gives 0 instead of undefined behaviour.
int parseInt(const std::string& text)
{
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
    return static_cast<int>(value);
}

// atof's reading, with 0 for a value that a float cannot hold (infinities included).
float parseFloat(const std::string& text)
{
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE || std::fabs(value) > FLT_MAX) return 0.0f;
    return static_cast<float>(value);
}

// "a;b;" -> {"a", "b"}: every piece counts, an empty one too, except after a final ';'.
std::vector<std::string> splitSearchPaths(const std::string& value)
{
    std::vector<std::string> paths;
    size_t start = 0;
    while (start < value.size())
    {
        size_t end = value.find(';', start);
        if (end == std::string::npos) end = value.size();
        paths.push_back(value.substr(start, end - start));
        start = end + 1;
    }
    return paths;
}

void loadLanguageData(const std::string& path)
{
    const bool binary = !endsWith(path, ".json");
    cocostudio::ILocalizationManager* manager = binary ? cocostudio::BinLocalizationManager::getInstance()
                                                       : cocostudio::JsonLocalizationManager::getInstance();
    manager->initLanguageData(path);
    cocostudio::LocalizationHelper::setCurrentManager(manager, binary);
}

}  // namespace

ProjectConfig::ProjectConfig()
    : _frameSize(960, 640)
    , _frameScale(1.0f)
    , _showConsole(true)
    , _writeDebugLogToFile(false)
    , _windowOffset(0, 0)
    , _debuggerType(0)
    , _appMenu(true)
    , _resizeWindow(false)
    , _retinaDisplay(false)
    , _debugLogFile("debug.log")
    , _consolePort(6010)
    , _fileUploadPort(6020)
{
}

namespace {

struct OptionName
{
    const char* name;
    bool takesValue;
};

// Every option parseCommandLine knows, in the order it tests them.
const OptionName kOptions[] = {
    {"-workdir", true}, {"-writable-path", true}, {"-entry", true}, {"-landscape", false}, {"-portrait", false},
    {"-resolution", true}, {"-scale", true}, {"-write-debug-log", true}, {"-console", true}, {"-position", true},
    {"-debugger", true}, {"-app-menu", false}, {"-resize-window", false}, {"-retina-display", false},
    {"-port", false}, {"-listen", true}, {"-search-path", true}, {"-first-search-path", true},
    {"-language-data-path", true},
};

const OptionName* findOption(const std::string& arg)
{
    for (const OptionName& option : kOptions)
    {
        if (arg == option.name) return &option;
    }
    return nullptr;
}

}  // namespace

bool ProjectConfig::isOption(const std::string& arg) { return findOption(arg) != nullptr; }

bool ProjectConfig::takesValue(const std::string& arg)
{
    const OptionName* option = findOption(arg);
    return option && option->takesValue;
}

void ProjectConfig::parseCommandLine(const std::vector<std::string>& args)
{
    launch_secrets::remember(args);
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        cocos2d::log("start arg = %s", launch_secrets::masked(arg).c_str());

        // The next argument is the value whatever it looks like; without one the parsing ends.
        std::string value;
        if (takesValue(arg))
        {
            if (i + 1 >= args.size()) return;
            value = args[++i];
        }

        if (arg == "-workdir")
        {
            setProjectDir(value);
            if (_writablePath.empty()) setWritablePath(value);
        }
        else if (arg == "-writable-path")
        {
            setWritablePath(value);
        }
        else if (arg == "-entry")
        {
            setScriptFile(value);
        }
        else if (arg == "-landscape")
        {
            setFrameSize(cocos2d::Size(960, 640));
        }
        else if (arg == "-portrait")
        {
            setFrameSize(cocos2d::Size(640, 960));
        }
        else if (arg == "-resolution")
        {
            const size_t x = value.find('x');
            if (x != std::string::npos && x > 0)
            {
                const int width = parseInt(value.substr(0, x));
                const int height = parseInt(value.substr(x + 1));
                setFrameSize(cocos2d::Size(static_cast<float>(width), static_cast<float>(height)));
            }
        }
        else if (arg == "-scale")
        {
            setFrameScale(parseFloat(value));
        }
        else if (arg == "-write-debug-log")
        {
            _debugLogFile = value;
            _writeDebugLogToFile = true;
        }
        else if (arg == "-console")
        {
            _showConsole = value == "enable";
        }
        else if (arg == "-position")
        {
            const size_t comma = value.find(',');
            if (comma != std::string::npos && comma > 0)
            {
                const int x = parseInt(value.substr(0, comma));
                const int y = parseInt(value.substr(comma + 1));
                setWindowOffset(cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)));
            }
        }
        else if (arg == "-debugger")
        {
            if (value == "codeide")
                setDebuggerType(2);
            else if (value == "studio")
                setDebuggerType(3);
        }
        else if (arg == "-app-menu")
        {
            _appMenu = true;
        }
        else if (arg == "-resize-window")
        {
            _resizeWindow = true;
        }
        else if (arg == "-retina-display")
        {
            _retinaDisplay = true;
        }
        else if (arg == "-port")
        {
            cocos2d::log("TODO:");
        }
        else if (arg == "-listen")
        {
            _bindAddress = value;
        }
        else if (arg == "-search-path")
        {
            _searchPaths = splitSearchPaths(value);
        }
        else if (arg == "-first-search-path")
        {
            _firstSearchPaths = splitSearchPaths(value);
        }
        else if (arg == "-language-data-path")
        {
            loadLanguageData(value);
        }
    }
}

void ProjectConfig::setProjectDir(const std::string& projectDir)
{
    cocos2d::log("set project dir = %s", launch_secrets::masked(projectDir).c_str());
    _projectDir = projectDir;
    normalize();
}

std::string ProjectConfig::getProjectDir() const { return _projectDir; }

void ProjectConfig::setScriptFile(const std::string& scriptFile)
{
    _scriptFile = scriptFile;
    normalize();
}

std::string ProjectConfig::getScriptFile() const { return _scriptFile; }

void ProjectConfig::setWritablePath(const std::string& writablePath)
{
    _writablePath = writablePath;
    normalize();
}

std::string ProjectConfig::getWritablePath() const { return _writablePath; }

std::string ProjectConfig::getWritableRealPath() const
{
    if (isAbsolutePath(_writablePath)) return _writablePath;
    if (startsWith(_writablePath, kProjectDirMacro))
    {
        std::string rest = _writablePath.substr(kProjectDirMacroLength);
        if (!rest.empty() && rest[0] == kSeparator) rest.erase(0, 1);
        return _projectDir + rest;
    }
    if (!_writablePath.empty()) return _writablePath;
    return _projectDir;
}

void ProjectConfig::setFrameSize(const cocos2d::Size& frameSize)
{
    if (frameSize.width > 0 && frameSize.height > 0) _frameSize = frameSize;
}

cocos2d::Size ProjectConfig::getFrameSize() const { return _frameSize; }

bool ProjectConfig::isLandscapeFrame() const { return _frameSize.width > _frameSize.height; }

bool ProjectConfig::isPortraitFrame() const { return _frameSize.height > _frameSize.width; }

void ProjectConfig::changeFrameOrientationToLandscape()
{
    if (!isLandscapeFrame()) std::swap(_frameSize.width, _frameSize.height);
}

void ProjectConfig::changeFrameOrientationToPortait()
{
    if (isLandscapeFrame()) std::swap(_frameSize.width, _frameSize.height);
}

void ProjectConfig::setFrameScale(float frameScale)
{
    if (frameScale > 0) _frameScale = frameScale;
}

float ProjectConfig::getFrameScale() const { return _frameScale; }

bool ProjectConfig::isShowConsole() const { return _showConsole; }

bool ProjectConfig::isWriteDebugLogToFile() const { return _writeDebugLogToFile; }

std::string ProjectConfig::getDebugLogFilePath() const
{
    if (isAbsolutePath(_debugLogFile)) return _debugLogFile;
    return _projectDir + _debugLogFile;
}

cocos2d::Vec2 ProjectConfig::getWindowOffset() const { return _windowOffset; }

void ProjectConfig::setWindowOffset(const cocos2d::Vec2& windowOffset) { _windowOffset = windowOffset; }

void ProjectConfig::setDebuggerType(int debuggerType) { _debuggerType = debuggerType; }

int ProjectConfig::getDebuggerType() const { return _debuggerType; }

bool ProjectConfig::isAppMenu() const { return _appMenu; }

bool ProjectConfig::isResizeWindow() const { return _resizeWindow; }

bool ProjectConfig::isRetinaDisplay() const { return _retinaDisplay; }

void ProjectConfig::setConsolePort(int port) { _consolePort = port; }

int ProjectConfig::getConsolePort() const { return _consolePort; }

void ProjectConfig::setFileUploadPort(int port) { _fileUploadPort = port; }

int ProjectConfig::getFileUploadPort() const { return _fileUploadPort; }

std::string ProjectConfig::getBindAddress() const { return _bindAddress; }

std::vector<std::string> ProjectConfig::getSearchPath() const { return _searchPaths; }

std::vector<std::string> ProjectConfig::getFirstSearchPath() const { return _firstSearchPaths; }

void ProjectConfig::dump() const
{
    cocos2d::log("Project Config:");
    cocos2d::log("    project dir: %s", launch_secrets::masked(_projectDir).c_str());
    cocos2d::log("    writable path: %s", _writablePath.empty() ? "-" : launch_secrets::masked(_writablePath).c_str());
    cocos2d::log("    script file: %s", launch_secrets::masked(_scriptFile).c_str());
    cocos2d::log("    frame size: %0.0f x %0.0f", _frameSize.width, _frameSize.height);
    cocos2d::log("    frame scale: %0.2f", _frameScale);
    cocos2d::log("    show console: %s", _showConsole ? "YES" : "NO");
    if (_writeDebugLogToFile)
    {
        const std::string path = launch_secrets::masked(getDebugLogFilePath());
        cocos2d::log("    write debug log: %s (%s)", path.c_str(), path.c_str());
    }
    else
    {
        cocos2d::log("    write debug log: %s (%s)", "NO", "");
    }
    cocos2d::log("    listen: %s", launch_secrets::masked(_bindAddress).c_str());
    switch (_debuggerType)
    {
    case 1: cocos2d::log("    debugger: Eclipse LDT"); break;
    case 2: cocos2d::log("    debugger: Cocos Code IDE"); break;
    case 3: cocos2d::log("    debugger: Cocos Studio"); break;
    default: cocos2d::log("    debugger: none"); break;
    }
    cocos2d::log("    add searching path:");
    for (const std::string& path : _searchPaths) cocos2d::log("        %s", launch_secrets::masked(path).c_str());
    cocos2d::log("\n\n");
}

void ProjectConfig::normalize()
{
    useNativeSeparators(_projectDir);
    useNativeSeparators(_scriptFile);
    useNativeSeparators(_writablePath);

    appendSeparatorIfMissing(_projectDir);
    if (!_projectDir.empty() && _writablePath.empty()) _writablePath = _projectDir;
    appendSeparatorIfMissing(_writablePath);

    _writablePath = replaceProjectDirToMacro(_writablePath);
    _scriptFile = replaceProjectDirToMacro(_scriptFile);
}

std::string ProjectConfig::replaceProjectDirToMacro(const std::string& path) const
{
    if (isAbsolutePath(path))
    {
        if (!_projectDir.empty() && startsWith(path, _projectDir))
            return std::string(kProjectDirMacro) + kSeparator + path.substr(_projectDir.size());
        return path;
    }
    if (startsWith(path, kProjectDirMacro)) return path;
    return std::string(kProjectDirMacro) + kSeparator + path;
}

namespace {

std::string quotedIfBlank(const std::string& value)
{
    return value.find_first_of(" \t") == std::string::npos ? value : "\"" + value + "\"";
}

std::string joinPaths(const std::vector<std::string>& paths)
{
    std::string joined;
    for (size_t i = 0; i < paths.size(); ++i)
    {
        if (i)
            joined += ';';
        joined += paths[i];
    }
    return joined;
}

} // namespace

std::string ProjectConfig::makeCommandLine(unsigned int mask) const
{
    std::vector<std::string> words;
    const auto option = [&words](const char* name, const std::string& value) {
        words.push_back(name);
        words.push_back(quotedIfBlank(value));
    };
    char number[64];

    if ((mask & kOptionWorkDir) && !_projectDir.empty())
        option("-workdir", _projectDir);
    if ((mask & kOptionWritablePath) && !_writablePath.empty())
        option("-writable-path", getWritableRealPath());
    if ((mask & kOptionEntry) && !_scriptFile.empty())
        option("-entry", _scriptFile);
    if (mask & kOptionFrameSize)
    {
        snprintf(number, sizeof(number), "%dx%d", static_cast<int>(_frameSize.width), static_cast<int>(_frameSize.height));
        option("-resolution", number);
    }
    if (mask & kOptionScale)
    {
        snprintf(number, sizeof(number), "%0.2f", _frameScale);
        option("-scale", number);
    }
    if ((mask & kOptionWriteDebugLog) && _writeDebugLogToFile)
        option("-write-debug-log", _debugLogFile);
    if (mask & kOptionConsole)
        option("-console", _showConsole ? "enable" : "disable");
    if ((mask & kOptionPosition) && (_windowOffset.x != 0 || _windowOffset.y != 0))
    {
        snprintf(number, sizeof(number), "%d,%d", static_cast<int>(_windowOffset.x), static_cast<int>(_windowOffset.y));
        option("-position", number);
    }
    if ((mask & kOptionDebugger) && (_debuggerType == 2 || _debuggerType == 3))
        option("-debugger", _debuggerType == 2 ? "codeide" : "studio");
    if ((mask & kOptionAppMenu) && _appMenu)
        words.push_back("-app-menu");
    if ((mask & kOptionResizeWindow) && _resizeWindow)
        words.push_back("-resize-window");
    if ((mask & kOptionRetinaDisplay) && _retinaDisplay)
        words.push_back("-retina-display");
    if ((mask & kOptionListen) && !_bindAddress.empty())
        option("-listen", _bindAddress);
    if (mask & kOptionSearchPath)
    {
        if (!_searchPaths.empty())
            option("-search-path", joinPaths(_searchPaths));
        if (!_firstSearchPaths.empty())
            option("-first-search-path", joinPaths(_firstSearchPaths));
    }

    std::string line;
    for (const auto& word : words)
    {
        if (!line.empty())
            line += ' ';
        line += word;
    }
    return line;
}
