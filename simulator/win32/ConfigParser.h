#pragma once
// The project's config.json: the initial view, the entry script and the tool ports.

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "cocos2d.h"

struct SimulatorScreenSize
{
    std::string title;
    int width = 0;
    int height = 0;

    SimulatorScreenSize(const std::string& title_, int width_, int height_)
        : title(title_), width(width_), height(height_)
    {
    }
};

// One per process (getInstance); a parser of its own starts from the defaults without reading.
// Reads never reset it: each overwrites only the keys it finds.
class ConfigParser
{
public:
    static ConfigParser* getInstance();

    ConfigParser();

    // An empty path reads the engine's "config.json" from its search paths.
    void readConfig(const std::string& filepath = "");

    cocos2d::Size getInitViewSize() const;
    void setInitViewSize(const cocos2d::Size& size);
    std::string getInitViewName() const;
    std::string getEntryFile() const;
    bool isLanscape() const;
    bool isWindowTop() const;
    int getConsolePort() const;
    int getUploadPort() const;
    int getDebugPort() const;

    int getScreenSizeCount() const;
    const SimulatorScreenSize& getScreenSize(int index) const;

private:
    void readInitConfig(const rapidjson::Value& initConfig);
    void readScreenSizes(const rapidjson::Value& screenSizes);

    std::vector<SimulatorScreenSize> _screenSizes;
    cocos2d::Size _initViewSize;
    std::string _initViewName;
    std::string _entryFile;
    bool _landscape;
    bool _windowTop;
    int _consolePort;
    int _uploadPort;
    int _debugPort;
    rapidjson::Document _document;
};
