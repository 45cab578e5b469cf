#include "ConfigParser.h"

#include <utility>

namespace {

// A port counts only as a positive unsigned integer; anything else leaves the default.
void readPort(const rapidjson::Value& object, const char* key, int* port)
{
    if (object.HasMember(key) && object[key].IsUint() && object[key].GetUint() > 0)
        *port = static_cast<int>(object[key].GetUint());
}

}  // namespace

ConfigParser* ConfigParser::getInstance()
{
    static ConfigParser* instance = nullptr;
    if (!instance)
    {
        instance = new ConfigParser();
        instance->readConfig();
    }
    return instance;
}

ConfigParser::ConfigParser()
    : _initViewSize(960, 640)
    , _initViewName("simulator")
    , _landscape(true)
    , _windowTop(false)
    , _consolePort(6010)
    , _uploadPort(6020)
    , _debugPort(1024)
{
}

void ConfigParser::readConfig(const std::string& filepath)
{
    cocos2d::log("ConfigParser::readConfig--->> %s", filepath.c_str());

    std::string path = filepath;
    if (path.empty()) path = cocos2d::FileUtils::getInstance()->fullPathForFilename("config.json");

    const std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) return;

    // Parsed aside, so that a malformed file leaves the last good document too.
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError())
    {
        cocos2d::log("read json file %s failed because of %d", path.c_str(), static_cast<int>(document.GetParseError()));
        return;
    }
    _document.Swap(document);

    // A root of another kind has none of the members; RapidJSON must not be asked for them.
    if (!_document.IsObject()) return;
    if (_document.HasMember("init_cfg") && _document["init_cfg"].IsObject()) readInitConfig(_document["init_cfg"]);
    if (_document.HasMember("simulator_screen_size") && _document["simulator_screen_size"].IsArray())
        readScreenSizes(_document["simulator_screen_size"]);
}

void ConfigParser::readInitConfig(const rapidjson::Value& initConfig)
{
    if (initConfig.HasMember("width") && initConfig["width"].IsUint() && initConfig.HasMember("height") &&
        initConfig["height"].IsUint())
    {
        float width = static_cast<float>(initConfig["width"].GetUint());
        float height = static_cast<float>(initConfig["height"].GetUint());
        if (height > width) std::swap(width, height);
        _initViewSize = cocos2d::Size(width, height);
    }
    if (initConfig.HasMember("name") && initConfig["name"].IsString()) _initViewName = initConfig["name"].GetString();
    if (initConfig.HasMember("isLandscape") && initConfig["isLandscape"].IsBool())
        _landscape = initConfig["isLandscape"].GetBool();
    if (initConfig.HasMember("entry") && initConfig["entry"].IsString()) _entryFile = initConfig["entry"].GetString();
    readPort(initConfig, "consolePort", &_consolePort);
    readPort(initConfig, "debugPort", &_debugPort);
    readPort(initConfig, "uploadPort", &_uploadPort);
    if (initConfig.HasMember("isWindowTop") && initConfig["isWindowTop"].IsBool())
        _windowTop = initConfig["isWindowTop"].GetBool();
}

void ConfigParser::readScreenSizes(const rapidjson::Value& screenSizes)
{
    for (const rapidjson::Value& entry : screenSizes.GetArray())
    {
        if (!entry.IsObject()) continue;
        if (!entry.HasMember("title") || !entry["title"].IsString()) continue;
        if (!entry.HasMember("width") || !entry["width"].IsUint()) continue;
        if (!entry.HasMember("height") || !entry["height"].IsUint()) continue;
        _screenSizes.emplace_back(entry["title"].GetString(), static_cast<int>(entry["width"].GetUint()),
                                  static_cast<int>(entry["height"].GetUint()));
    }
}

cocos2d::Size ConfigParser::getInitViewSize() const { return _initViewSize; }

void ConfigParser::setInitViewSize(const cocos2d::Size& size) { _initViewSize = size; }

std::string ConfigParser::getInitViewName() const { return _initViewName; }

std::string ConfigParser::getEntryFile() const { return _entryFile; }

bool ConfigParser::isLanscape() const { return _landscape; }

bool ConfigParser::isWindowTop() const { return _windowTop; }

int ConfigParser::getConsolePort() const { return _consolePort; }

int ConfigParser::getUploadPort() const { return _uploadPort; }

int ConfigParser::getDebugPort() const { return _debugPort; }

int ConfigParser::getScreenSizeCount() const { return static_cast<int>(_screenSizes.size()); }

const SimulatorScreenSize& ConfigParser::getScreenSize(int index) const { return _screenSizes.at(static_cast<size_t>(index)); }
