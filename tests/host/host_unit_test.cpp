// The host's pure pieces: where the project lives when no option names it, and the title's
// code-set conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProjectDirectory.h"
#include "SimulatorWin.h"

namespace {

struct DirectoryCase
{
    std::vector<std::string> args;  // the program path first
    std::string directory;
    bool fromOnlyArgument;
};

} // namespace

TEST(HostProjectDirectory, ComesFromTheOnlyArgumentElseFromTheProgramPath)
{
    const DirectoryCase cases[] = {
        {{"/games/x/runtime/linux/game"}, "/games/x", false},
        {{"/games/x/game"}, "/games/x", false},
        {{"/a/runtime/b/runtime/game"}, "/a", false},   // before the first "/runtime"
        {{"/games/runtimes/game"}, "/games", false},    // the text, not a whole folder name
        {{"game"}, "game", false},                      // no separator: the whole path
        {{"./game"}, ".", false},
        {{"/games/x/game", "rel/proj"}, "rel/proj", true},
        {{"/games/x/game", "-landscape"}, "-landscape", true},
        // Two arguments are no bare project directory, whatever the first one is.
        {{"/games/x/runtime/game", "/proj", "-landscape"}, "/games/x", false},
        {{}, "", false},
    };
    for (const DirectoryCase& c : cases)
    {
        SCOPED_TRACE(c.args.empty() ? std::string("no words") : c.args.back());
        const ProjectDirectoryChoice choice = chooseProjectDirectory(c.args);
        EXPECT_EQ(choice.directory, c.directory);
        EXPECT_EQ(choice.fromOnlyArgument, c.fromOnlyArgument);
    }
}

TEST(HostTitle, ConvertsInPlaceAndKeepsTheTextOnFailure)
{
    struct Case
    {
        std::string text;
        const char* from;
        int result;
        std::string converted;
    };
    const Case cases[] = {
        {"Stonewake", "gbk", 0, "Stonewake"},
        {"\xca\xaf\xd0\xd1", "gbk", 0, "\xe7\x9f\xb3\xe9\x86\x92"},  // 石醒
        {"", "gbk", 0, ""},
        {"ab\xff\xff", "gbk", -1, "ab\xff\xff"},          // no GBK character
        {"ab\xca", "gbk", -1, "ab\xca"},                  // cut inside a character
        {"Stonewake", "no-such-code-set", -1, "Stonewake"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text + " from " + c.from);
        std::string text = c.text;
        EXPECT_EQ(gbkToUtf8(text, c.from, "utf-8"), c.result);
        EXPECT_EQ(text, c.converted);
    }
}
