#pragma once
// The launcher's parameters on the command line: words of the form key, separator, value.

#include <windows.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

// Wide text is UTF-16, as on Windows (WCHAR is a 16-bit unit here too).
using WideString = std::basic_string<WCHAR>;

class CommandLineParser
{
public:
    explicit CommandLineParser(const WideString& commandLine);

    // Splits the text with the Windows quoting rules; the first word is the program.
    void parse(const WCHAR* commandLine);

    // The rest of the first argument, in sorted order, that starts with the key directly followed
    // by one of the separators; "" when none does.
    WideString getValue(const WideString& key, const WCHAR* separators) const;

    const WideString& getProgramName() const { return programName; }
    const std::set<WideString>& getArguments() const { return arguments; }

private:
    WideString programName;
    // Sorted and without repeats: where a word stood on the command line plays no part.
    std::set<WideString> arguments;
};

// What every channel passes: a key may be followed by '=' or ':'.
inline constexpr WCHAR kLaunchParameterSeparators[] = u"=:";

// The values of the keys, in their order, from this process's command line (GetCommandLineW).
std::vector<WideString> readLaunchParameters(std::initializer_list<const WCHAR*> keys);
