// The command line as the launchers write it: CommandLineToArgvW and the channels'
// CommandLineParser on any UTF-16 text, and the round trip argv -> command line -> argv.
#include <windows.h>

#include <win32/command_line.h>

#include <string>
#include <vector>

#include "CommandLineParser.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::u16string text;
    for (size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));

    // Up to the first zero unit, as Windows reads it.
    int argc = -1;
    LPWSTR* argv = CommandLineToArgvW(text.c_str(), &argc);
    fuzz::require(argv != nullptr && argc >= 1, "there is always the program word");
    for (int i = 0; i < argc; ++i) fuzz::require(argv[i] != nullptr, "every word is there");
    LocalFree(argv);

    CommandLineParser parser(text.substr(0, text.find(u'\0')));
    for (const WCHAR* key : {u"--token", u"--winid", u"key", u"pfkey", u"auth_key", u"uid", u""})
        parser.getValue(key, kLaunchParameterSeparators);

    // Words split at zero units; a program path never holds a quote.
    std::vector<std::u16string> words(1);
    for (char16_t unit : text) {
        if (unit == 0)
            words.emplace_back();
        else if (words.size() > 1 || unit != u'"')
            words.back().push_back(unit);
    }
    fuzz::require(win32::splitCommandLine(win32::joinCommandLine(words)) == words,
                  "argv -> command line -> argv gives the words back");
    return 0;
}
