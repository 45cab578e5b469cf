#include "ConfigParser.h"

#include <climits>
#include <utility>

#include "JsonText.h"
#include "LaunchSecrets.h"

namespace {

// An unsigned integer within [low, high]; any other value counts as absent, so nothing wraps.
bool readUint(const rapidjson::Value& object, const char* key, unsigned low, unsigned high, unsigned* value)
{
    if (!object.HasMember(key) || !object[key].IsUint()) return false;
    const unsigned number = object[key].GetUint();
    if (number < low || number > high) return false;
    *value = number;
    return true;
}

// A port counts only as a TCP port number (1 to 65535); anything else leaves the default.
void readPort(const rapidjson::Value& object, const char* key, int* port)
{
    unsigned value = 0;
    if (readUint(object, key, 1, 65535, &value)) *port = static_cast<int>(value);
}

// Sizes are kept as 32-bit signed integers elsewhere: a larger one counts as absent.
bool readSize(const rapidjson::Value& object, const char* key, unsigned* size)
{
    return readUint(object, key, 0, INT_MAX, size);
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
    cocos2d::log("ConfigParser::readConfig--->> %s", launch_secrets::masked(filepath).c_str());

    std::string path = filepath;
    if (path.empty()) path = cocos2d::FileUtils::getInstance()->fullPathForFilename("config.json");

    const std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) return;

    // Parsed aside, so that a malformed file leaves the last good document too.
    rapidjson::Document document;
    if (!parseJsonText(path, text, document)) return;
    _document.Swap(document);

    // A root of another kind has none of the members; RapidJSON must not be asked for them.
    if (!_document.IsObject()) return;
    if (_document.HasMember("init_cfg") && _document["init_cfg"].IsObject()) readInitConfig(_document["init_cfg"]);
    if (_document.HasMember("simulator_screen_size") && _document["simulator_screen_size"].IsArray())
        readScreenSizes(_document["simulator_screen_size"]);
}

void ConfigParser::readInitConfig(const rapidjson::Value& initConfig)
{
    unsigned widthValue = 0;
    unsigned heightValue = 0;
    if (readSize(initConfig, "width", &widthValue) && readSize(initConfig, "height", &heightValue))
    {
        float width = static_cast<float>(widthValue);
        float height = static_cast<float>(heightValue);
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
        unsigned width = 0;
        unsigned height = 0;
        if (!readSize(entry, "width", &width) || !readSize(entry, "height", &height)) continue;
        _screenSizes.emplace_back(entry["title"].GetString(), static_cast<int>(width), static_cast<int>(height));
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
