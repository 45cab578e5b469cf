#include "ProjectDirectory.h"

#include <filesystem>

#include "ProjectConfig.h"

ProjectDirectoryChoice chooseProjectDirectory(const std::vector<std::string>& args)
{
    ProjectDirectoryChoice choice;
    if (args.size() == 2)
    {
        choice.directory = args[1];
        choice.fromOnlyArgument = true;
        return choice;
    }
    const std::string programPath = args.empty() ? std::string() : args[0];
    const auto runtimeAt = programPath.find("/runtime");
    if (runtimeAt != std::string::npos)
    {
        choice.directory = programPath.substr(0, runtimeAt);
        return choice;
    }
    const auto lastSeparator = programPath.find_last_of("/\\");
    choice.directory = lastSeparator == std::string::npos ? programPath : programPath.substr(0, lastSeparator);
    return choice;
}

namespace {

void makeAbsolute(std::string& folder, const std::string& currentDir)
{
    // A leading backslash is a separator too: the configuration turns it into '/'.
    if (folder.empty() || folder[0] == '/' || folder[0] == '\\' || currentDir.empty())
        return;
    folder = (std::filesystem::path(currentDir) / folder).lexically_normal().string();
}

} // namespace

std::vector<std::string> withAbsoluteProjectFolders(std::vector<std::string> args, const std::string& currentDir)
{
    // A lone option (stonewake -portrait) keeps working as one.
    if (args.size() == 2 && !ProjectConfig::isOption(args[1]))
        makeAbsolute(args[1], currentDir);
    // The option walk of ProjectConfig::parseCommandLine: a consumed value is no option.
    for (size_t i = 0; i + 1 < args.size(); ++i)
    {
        if (!ProjectConfig::takesValue(args[i]))
            continue;
        if (args[i] == "-workdir")
            makeAbsolute(args[i + 1], currentDir);
        ++i;
    }
    return args;
}
