#include "ProjectDirectory.h"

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
