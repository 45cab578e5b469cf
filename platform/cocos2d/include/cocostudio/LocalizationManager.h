#pragma once
#include <string>
#include <unordered_map>

namespace cocostudio {

class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;
    virtual bool initLanguageData(std::string file) = 0;
    // The text of a key; the key itself when it has none.
    virtual std::string getLocalizationString(std::string key) = 0;
};

// Key -> text from a JSON object: { "key": "text", ... }.
class JsonLocalizationManager : public ILocalizationManager {
public:
    static ILocalizationManager* getInstance();
    static void destroyInstance();

    bool initLanguageData(std::string file) override;
    std::string getLocalizationString(std::string key) override;

protected:
    JsonLocalizationManager() = default;
    std::unordered_map<std::string, std::string> _languageData;
};

// Key -> text from a binary file (layout in the README of platform/cocos2d):
// "SWLB" magic, a little-endian uint32 count, then per entry a uint32 key length, the key
// bytes, a uint32 text length and the text bytes.
class BinLocalizationManager : public ILocalizationManager {
public:
    static ILocalizationManager* getInstance();
    static void destroyInstance();

    bool initLanguageData(std::string file) override;
    std::string getLocalizationString(std::string key) override;

protected:
    BinLocalizationManager() = default;
    std::unordered_map<std::string, std::string> _languageData;
};

class LocalizationHelper {
public:
    static ILocalizationManager* getCurrentManager();
    static void setCurrentManager(ILocalizationManager* manager, bool isBinary);
    static bool isBinManager();
};

}  // namespace cocostudio
