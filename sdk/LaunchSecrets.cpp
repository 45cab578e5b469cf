#include "LaunchSecrets.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace launch_secrets {

namespace {

const char* const kSecretKeys[] = {"--token", "key", "pfkey", "auth_key"};

std::mutex s_mutex;
std::vector<std::string> s_values;

// The length of "key=" or "key:" when the text is a secret word with a value, else 0.
size_t secretPrefix(const std::string& word)
{
    for (const char* key : kSecretKeys)
    {
        const size_t length = std::strlen(key);
        if (word.size() > length + 1 && word.compare(0, length, key) == 0 && (word[length] == '=' || word[length] == ':'))
            return length + 1;
    }
    return 0;
}

void replaceAll(std::string& text, const std::string& value)
{
    for (size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + 3))
        text.replace(at, value.size(), "***");
}

}  // namespace

void remember(const std::vector<std::string>& args)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_values.clear();  // one command line's secrets: the list never grows with each parse
    for (const std::string& arg : args)
    {
        // The word may also begin a part of a path: the host makes a relative project folder
        // absolute, and the folder's name may be a secret word.
        size_t prefix = 0;
        size_t start = 0;
        for (; start < arg.size(); ++start)
        {
            if (start > 0 && arg[start - 1] != '/' && arg[start - 1] != '\\') continue;
            prefix = secretPrefix(arg.substr(start));
            if (prefix > 0) break;
        }
        if (prefix == 0) continue;
        std::string value = arg.substr(start + prefix);
        std::string backslashed = value;
        std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
        std::string slashed = value;
        std::replace(slashed.begin(), slashed.end(), '\\', '/');
        for (std::string* form : {&value, &backslashed, &slashed})
        {
            if (std::find(s_values.begin(), s_values.end(), *form) == s_values.end()) s_values.push_back(*form);
        }
    }
    // Longest first, so that a value inside a longer one does not leave the rest of the longer.
    std::sort(s_values.begin(), s_values.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string masked(const std::string& text)
{
    const size_t prefix = secretPrefix(text);
    if (prefix > 0) return text.substr(0, prefix) + "***";
    std::string result = text;
    std::lock_guard<std::mutex> lock(s_mutex);
    for (const std::string& value : s_values) replaceAll(result, value);
    return result;
}

}  // namespace launch_secrets
