// The whole road through the real program: a project whose entry script and a module it
// requires are stored signed, encrypted and packed by the build's own tool, run under X.
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host_fixture.h"
#include "script_key.h"
#include "signed_content.h"

using ::testing::HasSubstr;

namespace {

// Builds small Lua projects in a temporary directory, turns them into their stored form and runs
// the real program on the result as a child process. Each test writes its scripts to the source
// directory and calls encryptProject() before starting the program, except the wrong-key test,
// which fills the project directory itself. The verdict comes from the child's exit code and
// output lines, and this limit in milliseconds bounds the waits for the tool and the program.
const int kTimeoutMs = 30000;

const char kConfig[] = R"({"init_cfg":{"isLandscape":true,"width":480,"height":320}})";
const char kVersion[] = R"({"winSdkChannel":0})";

class EncryptedProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip here returns from SetUp and keeps the test body from running, so no child process
        // is started without a display.
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        source.write("config.json", kConfig);
        source.write("version.json", kVersion);
    }

    // The build's tool writes the encrypted, packed copy of the source project.
    void encryptProject()
    {
        // Collects the tool's output so that a failed run, meaning any exit code but 0, shows its
        // messages in the test report.
        std::string output;
        ASSERT_EQ(swtest::runToEnd({{SW_ENCRYPT_TOOL, "--zip", source.path(), project.path()}, {}, "", ""},
                                   kTimeoutMs, &output),
                  0)
            << output;
    }

    swtest::ChildProcess::Options programOptions() const { return swtest::programOptions({project.path()}); }

    swtest::TempDir source;
    swtest::TempDir project;
};

TEST_F(EncryptedProjectTest, RunsTheEncryptedEntryScriptAndTheModuleItRequires)
{
    // The path entry lets require turn 'game.rules' into src/game/rules.lua. The last line ends
    // the director; without it the program would keep running and the wait below would time out.
    source.write("src/main.lua",
                 "package.path = 'src/?.lua;' .. package.path\n"
                 "local rules = require('game.rules')\n"
                 "print('rules say ' .. rules.answer())\n"
                 "cc.Director:getInstance():endToLua()\n");
    source.write("src/game/rules.lua", "return { answer = function() return 6 * 7 end }\n");
    encryptProject();
    const std::string stored = swtest::readFile(project.path() + "/src/game/rules.lua");
    // The compare gives 0 only if the first eight bytes are exactly the sign. The search after it
    // shows that the source text cannot be read in the stored file.
    ASSERT_EQ(stored.compare(0, 8, makeXxteaSign()), 0) << "the module is stored signed";
    ASSERT_EQ(stored.find("answer"), std::string::npos);

    swtest::ChildProcess game(programOptions());
    const auto code = game.wait(kTimeoutMs);
    ASSERT_TRUE(code) << game.output();
    EXPECT_EQ(*code, 0) << game.output();
    // The order counts as well as the text. The 42 is worked out by the module as 6 * 7, so it can
    // only appear if the required file was decrypted and run.
    const std::vector<std::string> expected = {
        "search path -> " + project.path() + "/",
        " startFile -> src/main.lua",
        "bingo file type  -----> lua",
        "[LUA-print] rules say 42",
    };
    EXPECT_EQ(swtest::linesContaining(game.output(), {"search path -> " + project.path(), " startFile -> ",
                                                      "bingo file type", "[LUA-print]"}),
              expected)
        << game.output();
}

TEST_F(EncryptedProjectTest, AnEntryScriptReturningTrueFailsTheLaunch)
{
    // A script that returns true yields 1 from the engine's script call, and the launch takes that
    // as failure.
    source.write("src/main.lua", "return true\n");
    encryptProject();
    swtest::ChildProcess game(programOptions());
    const auto code = game.wait(kTimeoutMs);
    ASSERT_TRUE(code) << game.output();
    EXPECT_THAT(game.output(), HasSubstr("execute src/main.lua fail"));
    EXPECT_EQ(*code, 3) << game.output();  // the engine's exit code for a failed launch
}

TEST_F(EncryptedProjectTest, TheEntryOfConfigJsonRunsInPlaceOfMain)
{
    // Replaces the config.json written by SetUp, so it has to happen before encryptProject() makes
    // the copy.
    source.write("config.json", R"({"init_cfg":{"isLandscape":true,"width":480,"height":320,"entry":"src/app.lua"}})");
    // This script would print a line of its own, so the exact list of lines below also proves that
    // it did not run.
    source.write("src/main.lua", "print('main ran')\n");
    source.write("src/app.lua", "print('app ran')\ncc.Director:getInstance():endToLua()\n");
    encryptProject();
    swtest::ChildProcess game(programOptions());
    const auto code = game.wait(kTimeoutMs);
    ASSERT_TRUE(code) << game.output();
    EXPECT_EQ(*code, 0) << game.output();
    EXPECT_EQ(swtest::linesContaining(game.output(), {" startFile -> ", "[LUA-print]"}),
              (std::vector<std::string>{" startFile -> src/app.lua", "[LUA-print] app ran"}))
        << game.output();
}

TEST_F(EncryptedProjectTest, AnEntryScriptThatDoesNotCompileIsLoggedAndTheLaunchGoesOn)
{
    source.write("src/main.lua", "return (\n");
    encryptProject();
    swtest::ChildProcess game(programOptions());
    // Waits for a line of output and not for the exit, since no script runs that could end the
    // program. That is also why the test has to kill it.
    ASSERT_TRUE(game.waitForOutput("error: syntax error during pre-compilation.", kTimeoutMs)) << game.output();
    // A failed launch ends the program at once (exit code 3); this one keeps running.
    EXPECT_FALSE(game.wait(1000)) << game.output();
    EXPECT_THAT(game.output(), ::testing::Not(HasSubstr("execute src/main.lua fail")));
    game.kill();
}

TEST_F(EncryptedProjectTest, AScriptEncryptedWithAnotherKeyIsUnreadableAndNothingBreaks)
{
    project.write("config.json", kConfig);
    project.write("version.json", kVersion);
    const std::string text = "print('must not run')\n";
    // The sign is the right one, so the file is taken as encrypted, but the key differs and
    // decryption fails. Written without the tool, which would use the build's key.
    project.write("src/main.lua", stonewake::encryptSigned(text, "not the build key", makeXxteaSign(), false).value());

    swtest::ChildProcess game(programOptions());
    ASSERT_TRUE(game.waitForOutput("cannot read script file \"src/main.lua\"", kTimeoutMs)) << game.output();
    EXPECT_TRUE(game.running()) << "the program goes on without the script\n" << game.output();
    EXPECT_THAT(game.output(), ::testing::Not(HasSubstr("must not run")));
    game.kill();
}

}  // namespace
