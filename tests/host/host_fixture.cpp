/*
 * Writes the small project a test runs on, builds the options that start the program, and picks
 * lines out of its output. A test uses them in that order: the project's folder goes into the
 * arguments, and the child's output goes through the line filter.
 */
#include "host_fixture.h"

#include <sstream>

namespace swtest {

TestProject::TestProject(const ProjectFiles& files)
{
    // An empty text leaves the file out altogether, whereas main.lua is written even when empty.
    if (!files.configJson.empty())
        _dir.write("config.json", files.configJson);
    if (!files.versionJson.empty())
        _dir.write("version.json", files.versionJson);
    _dir.write("src/main.lua", files.mainLua);
}

ChildProcess::Options programOptions(std::vector<std::string> args, std::map<std::string, std::optional<std::string>> env)
{
    ChildProcess::Options options;
    options.args.push_back(SW_PROGRAM);
    for (auto& arg : args)
        options.args.push_back(std::move(arg));
    options.env = std::move(env);
    // Keep the engine's writable folder out of the user's home.
    if (!options.env.count("XDG_DATA_HOME"))
        options.env["XDG_DATA_HOME"] = std::string("/tmp");
    return options;
}

std::vector<std::string> linesContaining(const std::string& output, const std::vector<std::string>& needles)
{
    std::vector<std::string> found;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
    {
        for (const auto& needle : needles)
        {
            if (line.find(needle) != std::string::npos)
            {
                found.push_back(line);
                // Stopping at the first match lists a line with two needles once.
                break;
            }
        }
    }
    return found;
}

} // namespace swtest
