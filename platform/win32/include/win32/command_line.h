// The process's command line, built from argv with the Windows quoting rules.
#pragma once

#include <string>
#include <vector>

namespace win32 {

// main() calls this before anything else: converts argv (UTF-8) to UTF-16 and joins it into the
// command line that GetCommandLineW, CommandLineToArgvW and wideArgv answer from.
void setCommandLineFromArgv(int argc, const char* const* argv);

// The words of the command line, the program path first (the C run time's __wargv).
const std::vector<std::u16string>& wideArgv();

// Quotes one word so that splitCommandLine gives it back unchanged; the program name (first
// word) is quoted by its own rule, see quoteProgramName.
std::u16string quoteArgument(const std::u16string& word);
std::u16string quoteProgramName(const std::u16string& word);
std::u16string joinCommandLine(const std::vector<std::u16string>& words);

// CommandLineToArgvW's parsing as plain data: backslashes before quotes, doubled quotes, and the
// first word read up to the next quote (quoted) or blank (unquoted) without escapes.
std::vector<std::u16string> splitCommandLine(const std::u16string& commandLine);

}  // namespace win32
