#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

#include "ProjectConfig.h"

class AppDelegate;

// The desktop window host: one per process, never destroyed. `run` is the program's whole start-up.
class SimulatorWin
{
public:
    static SimulatorWin* getInstance();
    virtual ~SimulatorWin();

    int run();

    virtual void quit();
    virtual void relaunch();
    virtual void openNewPlayer();
    virtual void openNewPlayerWithProjectConfig(const ProjectConfig& config);
    virtual void openProjectWithProjectConfig(const ProjectConfig& config);
    virtual int getPositionX();
    virtual int getPositionY();

    void setZoom(float frameScale);
    HWND getHwnd() const { return _windowHandle; }

    static void initGLContextAttrs();
    static std::string getApplicationExePath();
    static std::string getApplicationPath();
    // New zero-filled buffer (3 bytes per UTF-16 unit + 1) holding the UTF-8 form; caller frees with delete[].
    static char* convertTCharToUtf8(const WCHAR* src);

    static LRESULT CALLBACK windowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    void writeDebugLog(const char* line);
    static void onHelpAbout();

    const ProjectConfig& getProjectConfig() const { return _projectConfig; }
    FILE* getDebugLogFile() const { return _debugLogFile; }

protected:
    SimulatorWin();

    void parseCocosProjectConfig(ProjectConfig& config);

    ProjectConfig _projectConfig;
    HWND _windowHandle = nullptr;
    HWND _consoleHandle = nullptr;
    AppDelegate* _appDelegate = nullptr;
    FILE* _debugLogFile = nullptr;
    HCURSOR _clientCursor = nullptr;

    static SimulatorWin* _instance;
    static WNDPROC previousWindowProc;
};

// Converts `text` in place from `fromCode` to `toCode`; 0 on success, -1 (text unchanged) on failure.
int gbkToUtf8(std::string& text, const char* fromCode, const char* toCode);
