// Launch parameters: the Windows split of the command line, the key lookup, the conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLineParser.h"
#include "TextConversion.h"
#include "channels_support.h"
#include "gbk.h"

namespace {

// A command line as Windows gives it, program name first, with a key and the value the lookup must
// find.
struct LookupCase
{
    const char* name;
    WideString commandLine;
    WideString key;
    WideString expected;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class Lookup : public testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, GivesTheValueOfTheFirstMatchingWord)
{
    const LookupCase& c = GetParam();
    const CommandLineParser parser(c.commandLine);
    // A key matches when one of the separators follows it directly. No match gives an empty
    // string, the same as an empty value, so callers cannot tell the two apart.
    EXPECT_EQ(c.expected, parser.getValue(c.key, kLaunchParameterSeparators));
}

// Both lines hold the same four words in opposite order, to show that the position of a word does
// not change the result.
const WideString kQQ = u"C:\\game\\stonewake.exe port=8000 id=42 pfkey=pf key=k";
const WideString kQQOtherOrder = u"C:\\game\\stonewake.exe key=k pfkey=pf id=42 port=8000";

// The key must fit the word from its start up to the separator, case included, so idx=5 and ID=5
// do not answer to id. The first word is the program and is skipped, even when it reads id=9. In
// the backslash rows, three before a quote give one backslash and a literal quote, while two give
// one backslash and let the quote close, so y=1 becomes a word of its own. A doubled quote inside
// quotes gives one quote.
INSTANTIATE_TEST_SUITE_P(Words, Lookup, testing::Values(
    LookupCase{"Id", kQQ, u"id", u"42"},
    LookupCase{"Key", kQQ, u"key", u"k"},
    LookupCase{"Pfkey", kQQ, u"pfkey", u"pf"},
    LookupCase{"Port", kQQ, u"port", u"8000"},
    LookupCase{"IdOtherOrder", kQQOtherOrder, u"id", u"42"},
    LookupCase{"KeyOtherOrder", kQQOtherOrder, u"key", u"k"},
    // ':' sorts below '=', so id:2 wins wherever it stands.
    LookupCase{"ColonWordFirst", u"game id:2 id=1", u"id", u"2"},
    LookupCase{"ColonWordLast", u"game id=1 id:2", u"id", u"2"},
    LookupCase{"BareKey", u"game id", u"id", u""},
    LookupCase{"EmptyValue", u"game id=", u"id", u""},
    LookupCase{"LongerKey", u"game idx=5", u"id", u""},
    LookupCase{"OtherCase", u"game ID=5", u"id", u""},
    LookupCase{"KeyIsNoSuffixOfPfkey", u"game pfkey=P", u"key", u""},
    LookupCase{"PfkeyIsNoPrefixOfKey", u"game key=K", u"pfkey", u""},
    LookupCase{"ProgramNameNeverMatches", u"id=9 other=1", u"id", u""},
    LookupCase{"QuotedProgramName", u"\"C:\\my game\\id=9.exe\" id=3", u"id", u"3"},
    LookupCase{"ColonSeparator", u"game --winid:1234", u"--winid", u"1234"},
    LookupCase{"QuotedWordWithBlank", u"game \"--token=a b\"", u"--token", u"a b"},
    LookupCase{"QuotesInsideTheWord", u"game --token=\"a b\"c", u"--token", u"a bc"},
    LookupCase{"TabsSeparateWords", u"game\t--source=s\t--token=t", u"--token", u"t"},
    // Backslashes are literal unless a quote follows: 2n+1 of them give n and a quote.
    LookupCase{"BackslashesBeforeNoQuote", u"game --token=C:\\dir\\", u"--token", u"C:\\dir\\"},
    LookupCase{"OddBackslashesBeforeQuote", u"game \"--token=a\\\\\\\"b\"", u"--token", u"a\\\"b"},
    LookupCase{"EvenBackslashesBeforeQuote", u"game \"--token=x\\\\\" y=1", u"--token", u"x\\"},
    LookupCase{"DoubledQuoteInsideQuotes", u"game \"--token=a\"\"b\"", u"--token", u"a\"b"},
    LookupCase{"NothingButTheProgram", u"game", u"id", u""}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(CommandLineParser, HoldsEachLaterWordOnceInSortedOrder)
{
    // The program name loses its quotes but keeps its blank, and stays out of the arguments. z=1
    // is given twice and held once, sorted behind a=2.
    const CommandLineParser parser(u"\"C:\\a b\\game.exe\" z=1 a=2 z=1");
    EXPECT_EQ(u"C:\\a b\\game.exe", parser.getProgramName());
    EXPECT_EQ((std::set<WideString>{u"a=2", u"z=1"}), parser.getArguments());
}

// What main() hands over comes back word for word, however it is quoted on the way.
TEST(LaunchParameters, ReadTheWordsOfTheProcessArgv)
{
    // Picked to be hard to quote: the token has blanks, quotes and a final backslash, which must
    // not swallow a closing quote, and the source starts with two backslashes. An empty value and
    // the colon form are there too.
    const std::vector<std::string> words = {
        "--token=a \"quoted\" b\\", "--source=\\\\server\\share\\", "--serverid=", "--winid:77", "id=中文",
    };
    channels_test::launchWith(words);
    // The values come back in the order of the keys asked for, not of the words. `key` was not
    // given, so its place holds an empty string.
    const std::vector<WideString> values = readLaunchParameters({u"--token", u"--source", u"--serverid", u"--winid", u"id", u"key"});
    const std::vector<WideString> expected = {
        u"a \"quoted\" b\\", u"\\\\server\\share\\", u"", u"77", u"中文", u"",
    };
    EXPECT_EQ(expected, values);
}

TEST(TextConversion, UsesUtf8OrTheAnsiPageAndStopsAtTheFirstNul)
{
    // A length of -1 means that the text runs up to its terminator.
    EXPECT_EQ("\xe4\xb8\xad\xe6\x96\x87", wideToMultiByte(u"中文", -1, CP_UTF8));
    EXPECT_EQ("", wideToMultiByte(u"", -1, CP_UTF8));
    const WCHAR withNul[] = u"abc\0def";
    // All seven units are offered, but the conversion ends at the NUL after "abc".
    EXPECT_EQ("abc", wideToMultiByte(withNul, 7, CP_UTF8));

    EXPECT_EQ(swtest::utf8ToGbk("中文 ok"), wideToAnsi(u"中文 ok"));
    // Hangul is not in GBK: the page's default character, and no way back.
    EXPECT_EQ("?z", wideToAnsi(u"\xD55Cz"));
    // The loss is final: the Hangul letter became '?' on the way out and stays '?' on the way
    // back.
    EXPECT_EQ(u"?z", ansiToWide(wideToAnsi(u"\xD55Cz")));
    EXPECT_EQ(u"中文 ok", ansiToWide(swtest::utf8ToGbk("中文 ok")));
    // The explicit length 5 puts the NUL and "cd" into the string. Without it the constructor
    // itself would stop at the NUL and the check would prove nothing.
    EXPECT_EQ("ab", wideToAnsi(WideString(u"ab\0cd", 5)));
    EXPECT_EQ(u"ab", ansiToWide(std::string("ab\0cd", 5)));
    EXPECT_EQ(u"", ansiToWide(""));
}

}  // namespace
