// The host's pure pieces: where the project lives when no option names it, relative project
// folders made absolute, and the title's code-set conversion.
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

TEST(HostProjectDirectory, RelativeFoldersAreMadeAbsoluteAgainstTheCurrentFolder)
{
    struct Case
    {
        std::vector<std::string> args;  // the program path first
        std::vector<std::string> expected;
    };
    const std::string program = "/opt/game/stonewake";
    const Case cases[] = {
        {{program, "mygame"}, {program, "/home/u/games/mygame"}},
        {{program, "./mygame/"}, {program, "/home/u/games/mygame/"}},
        {{program, "../other"}, {program, "/home/u/other"}},
        {{program, "-workdir", "mygame", "-resolution", "800x600"},
         {program, "-workdir", "/home/u/games/mygame", "-resolution", "800x600"}},
        {{program, "-workdir", "a", "-workdir", "b"}, {program, "-workdir", "/home/u/games/a", "-workdir", "/home/u/games/b"}},
        // Absolute and empty folders, and values of other options, stay as they are.
        {{program, "/proj"}, {program, "/proj"}},
        {{program, "\\proj"}, {program, "\\proj"}},
        {{program, ""}, {program, ""}},
        {{program, "-workdir", "/proj", "-landscape"}, {program, "-workdir", "/proj", "-landscape"}},
        {{program, "-listen", "-workdir", "x"}, {program, "-listen", "-workdir", "x"}},
        {{program, "rel", "-landscape"}, {program, "rel", "-landscape"}},
        {{program, "-portrait"}, {program, "-portrait"}},
        {{program, "-workdir"}, {program, "-workdir"}},
        {{program, "-writable-path", "save", "-workdir"}, {program, "-writable-path", "save", "-workdir"}},
        {{program}, {program}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(withAbsoluteProjectFolders(c.args, "/home/u/games"), c.expected);
    }
    // Without a current folder nothing changes.
    EXPECT_EQ(withAbsoluteProjectFolders({program, "mygame"}, ""), (std::vector<std::string>{program, "mygame"}));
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
