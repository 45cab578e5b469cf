#pragma once
// The settings of one run of the host: command-line options on top of what config.json gave.

#include <string>
#include <vector>

#include "cocos2d.h"

// Paths are kept with '/' separators and a trailing '/'; the script file and the writable path
// are stored relative to the project directory as "$(PROJDIR)/..." when they lie inside it.
class ProjectConfig
{
public:
    ProjectConfig();

    // Every argument, the program path first. Options win over whatever the record held.
    void parseCommandLine(const std::vector<std::string>& args);
    // Whether the argument names an option, and whether it consumes the argument after it.
    static bool isOption(const std::string& arg);
    static bool takesValue(const std::string& arg);

    void setProjectDir(const std::string& projectDir);
    std::string getProjectDir() const;

    void setScriptFile(const std::string& scriptFile);
    std::string getScriptFile() const;

    void setWritablePath(const std::string& writablePath);
    std::string getWritablePath() const;      // as stored, possibly with the macro
    std::string getWritableRealPath() const;  // the macro expanded

    void setFrameSize(const cocos2d::Size& frameSize);  // ignored unless both sides are > 0
    cocos2d::Size getFrameSize() const;
    bool isLandscapeFrame() const;
    bool isPortraitFrame() const;
    void changeFrameOrientationToLandscape();
    void changeFrameOrientationToPortait();

    void setFrameScale(float frameScale);  // ignored unless > 0
    float getFrameScale() const;

    bool isShowConsole() const;

    bool isWriteDebugLogToFile() const;
    std::string getDebugLogFilePath() const;

    cocos2d::Vec2 getWindowOffset() const;
    void setWindowOffset(const cocos2d::Vec2& windowOffset);

    void setDebuggerType(int debuggerType);
    int getDebuggerType() const;

    bool isAppMenu() const;
    bool isResizeWindow() const;
    bool isRetinaDisplay() const;

    void setConsolePort(int port);
    int getConsolePort() const;
    void setFileUploadPort(int port);
    int getFileUploadPort() const;

    std::string getBindAddress() const;
    std::vector<std::string> getSearchPath() const;
    std::vector<std::string> getFirstSearchPath() const;

    // Writes the settings to the log, one line per call.
    void dump() const;

    // The options that give this configuration back when parsed, one bit of `mask` per option
    // kind (kOption...); values with blanks are quoted for CommandLineToArgvW.
    std::string makeCommandLine(unsigned int mask = kOptionAll) const;

    enum : unsigned int
    {
        kOptionWorkDir = 1u << 0,
        kOptionWritablePath = 1u << 1,
        kOptionEntry = 1u << 2,
        kOptionFrameSize = 1u << 3,
        kOptionScale = 1u << 4,
        kOptionWriteDebugLog = 1u << 5,
        kOptionConsole = 1u << 6,
        kOptionPosition = 1u << 7,
        kOptionDebugger = 1u << 8,
        kOptionAppMenu = 1u << 9,
        kOptionResizeWindow = 1u << 10,
        kOptionRetinaDisplay = 1u << 11,
        kOptionListen = 1u << 12,
        kOptionSearchPath = 1u << 13,
        kOptionAll = 0x3FFF,
    };

private:
    void normalize();
    std::string replaceProjectDirToMacro(const std::string& path) const;

    std::string _projectDir;
    std::string _scriptFile;
    std::string _writablePath;
    cocos2d::Size _frameSize;
    float _frameScale;
    bool _showConsole;
    bool _writeDebugLogToFile;
    cocos2d::Vec2 _windowOffset;
    int _debuggerType;
    bool _appMenu;
    bool _resizeWindow;
    bool _retinaDisplay;
    std::string _debugLogFile;
    int _consolePort;
    int _fileUploadPort;
    std::string _bindAddress;
    std::vector<std::string> _searchPaths;
    std::vector<std::string> _firstSearchPaths;
};
