#pragma once

#include <string>
#include <vector>

// Where the project lives when no option named it: the only argument when there is exactly one,
// else the program's own place (before its first "/runtime", else its folder).
struct ProjectDirectoryChoice
{
    std::string directory;
    bool fromOnlyArgument = false; // the host then marks the configuration's debugger type as 2
};

ProjectDirectoryChoice chooseProjectDirectory(const std::vector<std::string>& args);

// The arguments with the project folder made absolute against `currentDir` where the command line
// gives it relative, as a shell user types it: the only argument unless it is an option, and the
// value of every "-workdir". Absolute and empty folders, and every other argument, stay as they are.
std::vector<std::string> withAbsoluteProjectFolders(std::vector<std::string> args, const std::string& currentDir);
