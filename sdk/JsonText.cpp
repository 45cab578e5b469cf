#include "JsonText.h"

#include "LaunchSecrets.h"
#include "cocos2d.h"

bool parseJsonText(const std::string& path, const std::string& text, rapidjson::Document& document)
{
    // Iterative: a file of deeply nested arrays must not exhaust the native stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (!document.HasParseError()) return true;
    cocos2d::log("read json file %s failed because of %d", launch_secrets::masked(path).c_str(),
                 static_cast<int>(document.GetParseError()));
    return false;
}
