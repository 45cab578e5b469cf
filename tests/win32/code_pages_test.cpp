/*
 * Checks the conversions between UTF-16 and the UTF-8 and ANSI code pages against fixed byte
 * strings. Two helpers, toMulti and toWide, first ask for the needed size, then convert into a
 * buffer of just that size and expect the same count again. The tests use them for good,
 * ill-formed and unmappable text, and call the functions directly where a buffer size or a bad
 * argument is the point.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string toMulti(UINT codePage, const std::u16string& wide, int length, BOOL* usedDefault = nullptr,
                    const char* defaultChar = nullptr) {
  const int needed = WideCharToMultiByte(codePage, 0, wide.c_str(), length, nullptr, 0, defaultChar, usedDefault);
  // The filler differs from NUL, so an element the call counts but does not write shows up in the
  // comparison.
  std::string out(static_cast<size_t>(needed), '\x7f');
  EXPECT_EQ(WideCharToMultiByte(codePage, 0, wide.c_str(), length, out.data(), needed, defaultChar, usedDefault),
            needed);
  return out;
}

std::u16string toWide(UINT codePage, const std::string& multi, int length) {
  const int needed = MultiByteToWideChar(codePage, 0, multi.c_str(), length, nullptr, 0);
  std::u16string out(static_cast<size_t>(needed), u'\x7f');
  EXPECT_EQ(MultiByteToWideChar(codePage, 0, multi.c_str(), length, out.data(), needed), needed);
  return out;
}

const std::string kUtf8 = "a\xe2\x82\xac\xe6\x9c\xac\xf0\x9f\x98\x80";  // a € 本 U+1F600
const std::u16string kUtf16 = u"a€本\U0001F600";

TEST(CodePages, Utf8AndUtf16BothWaysWithNonBmp) {
  const int length = static_cast<int>(kUtf16.size());
  EXPECT_EQ(length, 5);  // the emoji is a surrogate pair
  EXPECT_EQ(toMulti(CP_UTF8, kUtf16, length), kUtf8);
  EXPECT_EQ(toWide(CP_UTF8, kUtf8, static_cast<int>(kUtf8.size())), kUtf16);
  // Length -1: the text ends at its NUL, which is converted and counted.
  EXPECT_EQ(toMulti(CP_UTF8, kUtf16, -1), kUtf8 + '\0');
  EXPECT_EQ(toWide(CP_UTF8, kUtf8, -1), kUtf16 + u'\0');
  // With no output buffer the call only measures: 1 + 3 + 3 + 4 bytes and the NUL make 12.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, kUtf16.c_str(), -1, nullptr, 0, nullptr, nullptr), 12);
}

TEST(CodePages, IllFormedInputBecomesReplacementCharacter) {
  // The literal is split after \xff because the letter b would otherwise be read as another hex
  // digit. The cut-off sequence e6 9c gives one replacement character, not two.
  EXPECT_EQ(toWide(CP_UTF8, "a\xff" "b\xe6\x9c", 5), u"a\uFFFDb\uFFFD");
  EXPECT_EQ(toWide(CP_UTF8, "\xc0\xaf", 2), u"\uFFFD\uFFFD");  // overlong '/'
  const std::u16string loneSurrogate = {u'x', static_cast<char16_t>(0xD800), u'y'};
  // ef bf bd is U+FFFD in UTF-8.
  EXPECT_EQ(toMulti(CP_UTF8, loneSurrogate, 3), "x\xef\xbf\xbdy");
}

TEST(CodePages, AnsiPageIsGbk) {
  EXPECT_EQ(GetACP(), 936u);
  EXPECT_EQ(toWide(CP_ACP, "Stonewake", 9), u"Stonewake");
  EXPECT_EQ(toWide(CP_ACP, "\xb1\xbe\xbb\xfa", 4), u"本机");
  // The length 14 is given because the expected bytes include the final NUL, where a plain literal
  // would stop.
  EXPECT_EQ(toMulti(CP_ACP, u"本机IP地址： ", -1), std::string("\xb1\xbe\xbb\xfaIP\xb5\xd8\xd6\xb7\xa3\xba \0", 14));
  // Starts as TRUE so that the test sees the call clear it.
  BOOL used = TRUE;
  EXPECT_EQ(toMulti(CP_ACP, u"Stonewake", 9, &used), "Stonewake");
  EXPECT_FALSE(used);
}

TEST(CodePages, WhatGbkLacksBecomesQuestionMark) {
  BOOL used = FALSE;
  // Thai ko kai and an emoji (one character, two units) are not in GBK.
  EXPECT_EQ(toMulti(CP_ACP, u"a\u0E01本\U0001F600", -1, &used), std::string("a?\xb1\xbe?\0", 6));
  EXPECT_TRUE(used);
  EXPECT_EQ(toMulti(CP_ACP, u"\u0E01", 1, nullptr, "*"), "*");
  // A lead byte without its trail byte.
  EXPECT_EQ(toWide(CP_ACP, "ab\x81", 3), u"ab?");
}

TEST(CodePages, BufferSizesAndBadArguments) {
  char small[3];
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"abcd", 4, small, 3, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  WCHAR wide[2];
  // Two units fit exactly: with an explicit length no NUL is added, so no room is needed for one.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xb1\xbe\xbb\xfa", 4, wide, 2), 2);
  EXPECT_EQ(std::u16string(wide, 2), u"本机");
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xb1\xbe\xbb\xfa", 4, wide, 1), 0);

  BOOL used = FALSE;
  char out[8];
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 1, out, 8, nullptr, &used), 0);  // UTF-8 takes no default
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // A length of 0 is an error, unlike -1, which means up to the NUL.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a", 0, wide, 2), 0);
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "a", 1, wide, 2), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, nullptr, -1, out, 8, nullptr, nullptr), 0);
}

}  // namespace
