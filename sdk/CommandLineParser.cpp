/*
 * Splits a command line into the program's name and a sorted set of words, and finds a value in
 * that set by the key its word starts with.
 */
#include "CommandLineParser.h"

#include <shellapi.h>

CommandLineParser::CommandLineParser(const WideString& commandLine)
{
    parse(commandLine.c_str());
}

void CommandLineParser::parse(const WCHAR* commandLine)
{
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(commandLine, &count);
    if (words != nullptr && count > 0)
    {
        programName = words[0];
        for (int i = 1; i < count; ++i) arguments.insert(words[i]);
    }
    // The word list is a single block that the caller must release; LocalFree accepts null, so a
    // failed split needs no branch.
    LocalFree(words);
}

WideString CommandLineParser::getValue(const WideString& key, const WCHAR* separators) const
{
    const WideString separatorSet = separators ? separators : u"";
    for (const WideString& argument : arguments)
    {
        // The size test keeps argument[key.size()] inside the word. With "key" and "=:", the word
        // "key=5" gives "5", while "keys=5" and "pfkey=5" do not match.
        if (argument.size() > key.size() && argument.compare(0, key.size(), key) == 0 &&
            separatorSet.find(argument[key.size()]) != WideString::npos)
        {
            return argument.substr(key.size() + 1);
        }
    }
    return WideString();
}

std::vector<WideString> readLaunchParameters(std::initializer_list<const WCHAR*> keys)
{
    const WideString commandLine = GetCommandLineW();
    const CommandLineParser parser(commandLine);
    std::vector<WideString> values;
    // A missing key still adds an empty string, so callers can index the result by key position.
    for (const WCHAR* key : keys) values.push_back(parser.getValue(key, kLaunchParameterSeparators));
    return values;
}
