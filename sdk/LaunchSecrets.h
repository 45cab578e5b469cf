#pragma once
// The launchers' secrets ("--token", "key", "pfkey", "auth_key" words of the command line) never
// reach a log line in clear: a lone secret word may become the project directory and so turn up
// in paths, the configuration dump and error lines.

#include <string>
#include <vector>

namespace launch_secrets {

// Remembers the value of every secret word among the arguments (key, '=' or ':', value; the word
// may also begin a part of a path), in place of those of an earlier call: the host passes its one
// command line.
void remember(const std::vector<std::string>& args);

// The text with every remembered value (as given, or with its slashes all turned either way)
// replaced by "***"; a text that is itself a secret word keeps only its key and separator.
std::string masked(const std::string& text);

}  // namespace launch_secrets
