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
