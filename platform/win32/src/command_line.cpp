// The process's command line: built from argv with the Windows quoting rules, split again the
// way CommandLineToArgvW splits.
#include <win32/command_line.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>

#include "text.h"

namespace win32 {
namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

struct CommandLine {
  std::mutex mutex;
  bool set = false;
  std::u16string text;
  std::vector<std::u16string> words;
};

CommandLine& commandLine() {
  static CommandLine* line = new CommandLine;  // outlives every static destructor
  return *line;
}

// Before main() hands over argv (tests, tools), the kernel's copy of it is used.
std::vector<std::string> argvFromProc() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> words;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find('\0', start);
    if (end == std::string::npos) end = all.size();
    words.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

void setFromWords(CommandLine& line, const std::vector<std::string>& argv) {
  std::vector<std::u16string> words;
  for (const auto& word : argv) words.push_back(detail::utf8ToUtf16(word));
  line.text = joinCommandLine(words);
  line.words = splitCommandLine(line.text);
  line.set = true;
}

CommandLine& readyCommandLine() {
  CommandLine& line = commandLine();
  if (!line.set) setFromWords(line, argvFromProc());
  return line;
}

}  // namespace

void setCommandLineFromArgv(int argc, const char* const* argv) {
  std::vector<std::string> words;
  for (int i = 0; i < argc && argv && argv[i]; ++i) words.emplace_back(argv[i]);
  CommandLine& line = commandLine();
  std::lock_guard<std::mutex> lock(line.mutex);
  setFromWords(line, words);
}

const std::vector<std::u16string>& wideArgv() {
  CommandLine& line = commandLine();
  std::lock_guard<std::mutex> lock(line.mutex);
  return readyCommandLine().words;
}

std::u16string quoteArgument(const std::u16string& word) {
  bool needsQuotes = word.empty();
  for (char16_t c : word)
    if (isBlank(c) || c == u'"' || c == u'\n' || c == u'\v') needsQuotes = true;
  if (!needsQuotes) return word;

  std::u16string out = u"\"";
  size_t backslashes = 0;
  for (char16_t c : word) {
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are literal unless a quote follows: then each must be doubled.
    out.append(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
    backslashes = 0;
    out.push_back(c);
  }
  out.append(backslashes * 2, u'\\');  // before the closing quote
  out.push_back(u'"');
  return out;
}

std::u16string quoteProgramName(const std::u16string& word) {
  // The program name knows no escapes: it runs to the next quote, or to the next blank when
  // unquoted. A quote cannot be part of it (Windows paths never hold one), so it is dropped.
  std::u16string name;
  bool needsQuotes = word.empty();
  for (char16_t c : word) {
    if (c == u'"') continue;
    if (isBlank(c)) needsQuotes = true;
    name.push_back(c);
  }
  return needsQuotes ? u"\"" + name + u"\"" : name;
}

std::u16string joinCommandLine(const std::vector<std::u16string>& words) {
  std::u16string line;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) line.push_back(u' ');
    line += i == 0 ? quoteProgramName(words[i]) : quoteArgument(words[i]);
  }
  return line;
}

std::vector<std::u16string> splitCommandLine(const std::u16string& line) {
  std::vector<std::u16string> words;
  size_t i = 0;
  const size_t n = line.size();

  // The program name.
  std::u16string first;
  if (i < n && line[i] == u'"') {
    ++i;
    while (i < n && line[i] != u'"') first.push_back(line[i++]);
    if (i < n) ++i;  // the closing quote
  } else {
    while (i < n && !isBlank(line[i])) first.push_back(line[i++]);
  }
  words.push_back(first);

  // The arguments.
  for (;;) {
    while (i < n && isBlank(line[i])) ++i;
    if (i >= n) break;
    std::u16string word;
    bool quoted = false;
    while (i < n && (quoted || !isBlank(line[i]))) {
      if (line[i] == u'\\') {
        size_t backslashes = 0;
        while (i < n && line[i] == u'\\') ++backslashes, ++i;
        if (i < n && line[i] == u'"') {
          word.append(backslashes / 2, u'\\');
          if (backslashes % 2 == 1) {
            word.push_back(u'"');
            ++i;
          }
          // An even count leaves the quote to the code below.
        } else {
          word.append(backslashes, u'\\');
        }
      } else if (line[i] == u'"') {
        if (quoted && i + 1 < n && line[i + 1] == u'"') {
          word.push_back(u'"');  // "" inside quotes is one literal quote
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        word.push_back(line[i++]);
      }
    }
    words.push_back(word);
  }
  return words;
}

namespace {

// Blocks handed out by the layer that LocalFree releases; anything else is refused.
std::mutex& localBlocksMutex() {
  static std::mutex* mutex = new std::mutex;
  return *mutex;
}
std::set<void*>& localBlocks() {
  static auto* blocks = new std::set<void*>;
  return *blocks;
}

void* localAlloc(size_t size) {
  void* block = std::malloc(size ? size : 1);
  if (!block) return nullptr;
  std::lock_guard<std::mutex> lock(localBlocksMutex());
  localBlocks().insert(block);
  return block;
}

}  // namespace
}  // namespace win32

LPWSTR GetCommandLineW(void) {
  auto& line = win32::commandLine();
  std::lock_guard<std::mutex> lock(line.mutex);
  return win32::readyCommandLine().text.data();
}

LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* argc) {
  if (!argc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::vector<std::u16string> words;
  if (!commandLine || !*commandLine) {
    // An empty command line names the program itself.
    WCHAR path[4096];
    DWORD length = GetModuleFileNameW(nullptr, path, 4096);
    words.emplace_back(path, length);
  } else {
    words = win32::splitCommandLine(commandLine);
  }

  // One block: the pointer array (null-terminated), then the words.
  size_t units = 0;
  for (const auto& word : words) units += word.size() + 1;
  const size_t pointers = (words.size() + 1) * sizeof(LPWSTR);
  auto* block = static_cast<char*>(win32::localAlloc(pointers + units * sizeof(WCHAR)));
  if (!block) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto** array = reinterpret_cast<LPWSTR*>(block);
  auto* text = reinterpret_cast<WCHAR*>(block + pointers);
  for (size_t i = 0; i < words.size(); ++i) {
    array[i] = text;
    std::memcpy(text, words[i].data(), words[i].size() * sizeof(WCHAR));
    text += words[i].size();
    *text++ = 0;
  }
  array[words.size()] = nullptr;
  *argc = static_cast<int>(words.size());
  return array;
}

HLOCAL LocalFree(HLOCAL memory) {
  if (!memory) return nullptr;
  {
    std::lock_guard<std::mutex> lock(win32::localBlocksMutex());
    if (win32::localBlocks().erase(memory) == 0) {
      SetLastError(ERROR_INVALID_HANDLE);
      return memory;  // not ours, or released already
    }
  }
  std::free(memory);
  return nullptr;
}
