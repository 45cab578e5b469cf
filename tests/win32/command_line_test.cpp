/*
 * Checks how a command line is split into words and how words are put back into one line. Each
 * table line goes through both win32::splitCommandLine and CommandLineToArgvW, which must agree.
 * The round trip stores an argv with setCommandLineFromArgv and expects the same words from
 * GetCommandLineW and wideArgv, so quoting and splitting have to be exact opposites. The last test
 * covers who may release the returned block.
 */
#include <windows.h>

#include <win32/command_line.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::u16string>;

// Copies the words out before LocalFree, since the pointers lead into the block being released. A
// failed call returns an empty list, which matches none of the expected results here.
Words splitWithWindowsCall(const std::u16string& line) {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(line.c_str(), &argc);
  Words words;
  if (!argv) return words;
  for (int i = 0; i < argc; ++i) words.emplace_back(argv[i]);
  EXPECT_EQ(argv[argc], nullptr);
  // LocalFree returns null on success and the handle itself on failure.
  EXPECT_EQ(LocalFree(argv), nullptr);
  return words;
}

struct SplitCase {
  std::u16string line;
  Words words;
};

TEST(CommandLine, SplitsByTheWindowsRules) {
  // Before a quote, each pair of backslashes gives one, and an odd one left over makes the quote
  // literal: three backslashes and a quote yield one backslash and a quote, while two yield one
  // backslash and the quote opens or closes a quoted part.
  const std::vector<SplitCase> cases = {
      {uR"(p a b)", {u"p", u"a", u"b"}},
      {u"p \t a\t\tb  ", {u"p", u"a", u"b"}},
      {uR"(p "a b" c)", {u"p", u"a b", u"c"}},
      {uR"(p a"b c"d)", {u"p", u"ab cd"}},
      {uR"(p "unterminated arg)", {u"p", u"unterminated arg"}},
      {uR"(p "" "")", {u"p", u"", u""}},
      // Backslashes are literal unless a quote follows them.
      {uR"(p \\server\share a\\\\)", {u"p", uR"(\\server\share)", uR"(a\\\\)"}},
      {uR"(p a\"b)", {u"p", uR"(a"b)"}},
      {uR"(p a\\"b c")", {u"p", uR"(a\b c)"}},
      {uR"(p a\\\"b)", {u"p", uR"(a\"b)"}},
      {uR"(p "a\\" b)", {u"p", uR"(a\)", u"b"}},
      // A doubled quote inside quotes is one literal quote; outside it is an empty pair.
      {uR"(p "a""b c")", {u"p", uR"(a"b c)"}},
      {uR"(p a""b)", {u"p", u"ab"}},
      // The program name knows no escapes: quoted it ends at the next quote, else at a blank.
      {uR"("C:\Program Files\x.exe" a)", {uR"(C:\Program Files\x.exe)", u"a"}},
      {uR"("C:\a b\x.exe"rest z)", {uR"(C:\a b\x.exe)", u"rest", u"z"}},
      {uR"(C:\dir\"x y".exe a)", {uR"(C:\dir\"x)", u"y.exe a"}},
      {uR"(C:\dir\ a)", {uR"(C:\dir\)", u"a"}},
  };
  for (const auto& c : cases) {
    // The failure message cuts each unit to a char, which is enough for these ASCII lines.
    EXPECT_EQ(win32::splitCommandLine(c.line), c.words) << std::string(c.line.begin(), c.line.end());
    EXPECT_EQ(splitWithWindowsCall(c.line), c.words);
  }
}

TEST(CommandLine, EmptyLineNamesTheProgram) {
  WCHAR path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  ASSERT_GT(length, 0u);
  // The returned length leaves out the NUL, so the expected word is exactly the path.
  EXPECT_EQ(splitWithWindowsCall(u""), Words{std::u16string(path, length)});
}

TEST(CommandLine, ArgvSurvivesTheRoundTrip) {
  const std::vector<std::string> argv = {
      "/opt/my games/stonewake",
      "plain",
      "",
      "two words",
      "tab\there",
      "quote\"inside",
      "\"",
      "trailing\\",
      "C:\\dir name\\",
      "a\\\\\"b",
      "\\\\\\",
      "--token=x y\"z",
      "\xe4\xb8\xad\xe6\x96\x87 \xe7\xa9\xba",  // 中文 空
      "\xf0\x9f\x98\x80",                        // U+1F600, a surrogate pair
      "line\nbreak",
  };
  std::vector<const char*> pointers;
  // The pointers borrow from argv, which must stay unchanged until the call below is done.
  for (const auto& word : argv) pointers.push_back(word.c_str());
  win32::setCommandLineFromArgv(static_cast<int>(pointers.size()), pointers.data());

  const Words expected = {
      u"/opt/my games/stonewake", u"plain", u"", u"two words", u"tab\there", u"quote\"inside", u"\"",
      u"trailing\\", u"C:\\dir name\\", u"a\\\\\"b", u"\\\\\\", u"--token=x y\"z", u"中文 空",
      u"\U0001F600", u"line\nbreak"};
  EXPECT_EQ(splitWithWindowsCall(GetCommandLineW()), expected);
  EXPECT_EQ(win32::wideArgv(), expected);
  // The name has 23 characters and a blank, so it is quoted: 25 with both quotes.
  EXPECT_EQ(std::u16string(GetCommandLineW()).substr(0, 25), u"\"/opt/my games/stonewake\"");
}

TEST(CommandLine, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(win32::quoteArgument(u"abc\\d"), u"abc\\d");
  EXPECT_EQ(win32::quoteArgument(u""), u"\"\"");
  // The closing quote would be escaped by the final backslash, so that one is doubled.
  EXPECT_EQ(win32::quoteArgument(u"a b\\"), u"\"a b\\\\\"");
  // One backslash before a quote becomes three: two for the backslash, one to escape the quote.
  EXPECT_EQ(win32::quoteArgument(u"a\\\"b"), u"\"a\\\\\\\"b\"");
  // Backslashes stay single here, because a program name is read without escapes.
  EXPECT_EQ(win32::quoteProgramName(u"C:\\x y\\p.exe"), u"\"C:\\x y\\p.exe\"");
}

TEST(CommandLine, LocalFreeReleasesOnlyItsOwnBlocks) {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(u"p a", &argc);
  ASSERT_NE(argv, nullptr);
  EXPECT_EQ(LocalFree(argv), nullptr);
  // A second release, or memory that never came from the layer, is refused, not freed.
  EXPECT_EQ(LocalFree(argv), static_cast<HLOCAL>(argv));
  int local = 0;
  // Even the address of a local variable must come back untouched.
  EXPECT_EQ(LocalFree(&local), static_cast<HLOCAL>(&local));
  EXPECT_EQ(LocalFree(nullptr), nullptr);
  EXPECT_EQ(CommandLineToArgvW(u"p", nullptr), nullptr);
}

}  // namespace
