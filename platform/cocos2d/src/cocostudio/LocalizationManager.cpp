/*
 * Looks up display texts by key, from either a JSON or a binary language file. Each manager is a
 * singleton with its own table, filled by initLanguageData() and read by getLocalizationString(),
 * which returns the key itself when no text is found. LocalizationHelper points at the manager in
 * use without owning it; creating or loading a manager doesn't select it.
 */
#include "cocostudio/LocalizationManager.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <cstring>

#include "base/ccMacros.h"
#include "platform/CCFileUtils.h"

namespace cocostudio {

namespace {

JsonLocalizationManager* s_jsonManager = nullptr;
BinLocalizationManager* s_binManager = nullptr;
ILocalizationManager* s_currentManager = nullptr;
bool s_currentIsBinary = false;

bool readUint32(const unsigned char* bytes, size_t size, size_t* offset, uint32_t* out)
{
    // Written as a subtraction so that no sum can overflow; it needs *offset <= size, which each
    // successful read keeps.
    if (size - *offset < 4) return false;
    // Lowest byte first, whatever the machine's own order: bytes 2C 01 00 00 give 300.
    const unsigned char* p = bytes + *offset;
    *out = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
    *offset += 4;
    return true;
}

bool readText(const unsigned char* bytes, size_t size, size_t* offset, std::string* out)
{
    uint32_t length = 0;
    if (!readUint32(bytes, size, offset, &length)) return false;
    // A length larger than what remains fails before any byte is copied; zero is valid and gives
    // an empty text.
    if (size - *offset < length) return false;
    out->assign(reinterpret_cast<const char*>(bytes + *offset), length);
    *offset += length;
    return true;
}

}  // namespace

ILocalizationManager* JsonLocalizationManager::getInstance()
{
    if (!s_jsonManager) s_jsonManager = new JsonLocalizationManager();
    return s_jsonManager;
}

void JsonLocalizationManager::destroyInstance()
{
    // Deselected before the delete, so the helper isn't left with a dangling pointer.
    if (s_currentManager == s_jsonManager) s_currentManager = nullptr;
    delete s_jsonManager;
    s_jsonManager = nullptr;
}

bool JsonLocalizationManager::initLanguageData(std::string file)
{
    // Emptied up front: after a failed load the old language is gone and lookups return their
    // keys.
    _languageData.clear();
    std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) {
        cocos2d::log("JsonLocalizationManager: cannot read %s", file.c_str());
        return false;
    }
    rapidjson::Document doc;
    // Iterative: a file of deeply nested arrays must not exhaust the native stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        cocos2d::log("JsonLocalizationManager: %s is no JSON object of texts", file.c_str());
        return false;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        // Members that aren't strings are skipped, and a repeated key keeps its last text.
        if (!it->value.IsString()) continue;
        _languageData[std::string(it->name.GetString(), it->name.GetStringLength())] =
            std::string(it->value.GetString(), it->value.GetStringLength());
    }
    return true;
}

std::string JsonLocalizationManager::getLocalizationString(std::string key)
{
    auto it = _languageData.find(key);
    return it == _languageData.end() ? key : it->second;
}

ILocalizationManager* BinLocalizationManager::getInstance()
{
    if (!s_binManager) s_binManager = new BinLocalizationManager();
    return s_binManager;
}

void BinLocalizationManager::destroyInstance()
{
    if (s_currentManager == s_binManager) s_currentManager = nullptr;
    delete s_binManager;
    s_binManager = nullptr;
}

bool BinLocalizationManager::initLanguageData(std::string file)
{
    _languageData.clear();
    cocos2d::Data data = cocos2d::FileUtils::getInstance()->getDataFromFile(file);
    const unsigned char* bytes = data.getBytes();
    const size_t size = static_cast<size_t>(data.getSize());
    // Eight bytes hold the tag and the count, so the read of the count below can't fail and its
    // result goes unchecked.
    if (data.isNull() || size < 8 || std::memcmp(bytes, "SWLB", 4) != 0) {
        cocos2d::log("BinLocalizationManager: %s is no language data file", file.c_str());
        return false;
    }
    size_t offset = 4;
    uint32_t count = 0;
    readUint32(bytes, size, &offset, &count);
    // Collected apart and swapped in at the end, so a file cut short leaves no partial table.
    std::unordered_map<std::string, std::string> entries;
    for (uint32_t i = 0; i < count; ++i) {
        std::string key, text;
        if (!readText(bytes, size, &offset, &key) || !readText(bytes, size, &offset, &text)) {
            cocos2d::log("BinLocalizationManager: %s is cut short at entry %u", file.c_str(), i);
            return false;
        }
        entries[key] = text;
    }
    _languageData.swap(entries);
    return true;
}

std::string BinLocalizationManager::getLocalizationString(std::string key)
{
    auto it = _languageData.find(key);
    return it == _languageData.end() ? key : it->second;
}

ILocalizationManager* LocalizationHelper::getCurrentManager() { return s_currentManager; }

void LocalizationHelper::setCurrentManager(ILocalizationManager* manager, bool isBinary)
{
    // The flag is the caller's word; it isn't checked against the manager's type.
    s_currentManager = manager;
    s_currentIsBinary = isBinary;
}

bool LocalizationHelper::isBinManager() { return s_currentIsBinary; }

}  // namespace cocostudio
