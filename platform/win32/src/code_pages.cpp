// WideCharToMultiByte / MultiByteToWideChar for CP_UTF8 and the ANSI page (936, GBK).
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <iconv.h>

#include "text.h"

namespace win32::detail {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
// Fixed rather than taken from the locale, so narrow text converts the same way on every machine.
constexpr UINT kAnsiCodePage = 936;
constexpr const char* kAnsiIconvName = "CP936";
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr const char* kUtf16IconvName = "UTF-16BE";
#else
// Naming the byte order makes iconv use units as char16_t has them in memory, with no byte order
// mark in the output.
constexpr const char* kUtf16IconvName = "UTF-16LE";
#endif

// Code points past 0xFFFF become a surrogate pair. U+1F600 leaves 0xF600 after the subtraction:
// the top ten bits, 0x3D, give D83D and the low ten, 0x200, give DE00.
void appendCodePoint(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

// Spreads the bits over one to four bytes, six in each continuation byte: U+20AC becomes E2 82 AC.
// The value is not checked, so callers pass at most 0x10FFFF and no lone surrogates.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// One iconv descriptor per direction and thread: a descriptor keeps shift state, so it is not
// shared between threads.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  // A copy would close the same descriptor twice.
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

// Runs iconv over the whole input. On a sequence the target lacks (or a malformed input
// sequence) it calls onBad(bytesOfInputToSkip) and goes on after it.
template <typename OnBad>
void convert(const Converter& conv, const char* in, size_t inLeft, std::string& out, OnBad onBad) {
  // Returns the reused descriptor to its initial state, so nothing carries over from an earlier
  // call.
  iconv(conv.get(), nullptr, nullptr, nullptr, nullptr);
  char buffer[512];
  char* inPtr = const_cast<char*>(in);
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t rc = iconv(conv.get(), &inPtr, &inLeft, &outPtr, &outLeft);
    // Saved at once, because the append below may allocate and change errno.
    int err = errno;
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (rc != static_cast<size_t>(-1)) break;
    // The buffer is full, not the input bad. iconv has already moved inPtr and inLeft past what it
    // converted, so the next round goes on from there.
    if (err == E2BIG) continue;
    // EILSEQ or EINVAL (truncated at the end): skip what cannot be converted.
    size_t skip = onBad(inPtr, inLeft);
    // Keeps inLeft from wrapping below zero if the callback asks for more than is left.
    if (skip > inLeft) skip = inLeft;
    inPtr += skip;
    inLeft -= skip;
  }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view s) {
  std::u16string out;
  // Enough for any input, since a UTF-8 byte yields at most one UTF-16 unit.
  out.reserve(s.size());
  size_t i = 0;
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  while (i < s.size()) {
    unsigned char b = byte(i);
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // C0 and C1 are left out because they could only start overlong forms, and the last range
    // stops at F4 because F5 and above would exceed 0x10FFFF.
    if (b >= 0xC2 && b <= 0xDF) {
      extra = 1, cp = b & 0x1F, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2, cp = b & 0x0F, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3, cp = b & 0x07, min = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool good = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= s.size() || (byte(j) & 0xC0) != 0x80) {
        good = false;
        break;
      }
      cp = (cp << 6) | (byte(j) & 0x3F);
    }
    // Rejects overlong forms, values beyond Unicode and encoded surrogates: ED A0 80 decodes to
    // 0xD800 and is refused.
    if (good && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) good = false;
    if (!good) {
      // One replacement per maximal ill-formed prefix, then resync at the next byte.
      out.push_back(kReplacement);
      // j stands on the byte that broke the sequence, so that byte is read afresh: E2 82 41 gives
      // one replacement and then "A".
      i = j > i + 1 ? j : i + 1;
      continue;
    }
    appendCodePoint(out, cp);
    i = j;
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view s) {
  std::string out;
  // Three bytes per unit is the worst case; a surrogate pair needs four for two units.
  out.reserve(s.size() * 3);
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t u = s[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (s[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, u);
    }
  }
  return out;
}

std::string utf16ToAnsi(std::u16string_view s, char replacement, bool* replaced) {
  // Opened on a thread's first call and kept until the thread ends, which spares an iconv_open per
  // conversion.
  thread_local Converter conv(kAnsiIconvName, kUtf16IconvName);
  std::string out;
  if (replaced) *replaced = false;
  // Without the iconv table only ASCII gets through. Each other unit is replaced, so a surrogate
  // pair gives two replacements here and one below.
  if (!conv.ok()) {
    for (char16_t u : s) {
      out.push_back(u < 0x80 ? static_cast<char>(u) : replacement);
      if (u >= 0x80 && replaced) *replaced = true;
    }
    return out;
  }
  convert(conv, reinterpret_cast<const char*>(s.data()), s.size() * sizeof(char16_t), out,
          [&](const char* at, size_t left) -> size_t {
            out.push_back(replacement);
            if (replaced) *replaced = true;
            // A whole surrogate pair is one character the page lacks.
            char16_t unit;
            // The input comes as bytes, so the unit is copied out rather than read through a cast
            // pointer. Input and skips are whole units, so two bytes are there.
            std::memcpy(&unit, at, sizeof unit);
            if (unit >= 0xD800 && unit <= 0xDBFF && left >= 4) {
              char16_t next;
              std::memcpy(&next, at + 2, sizeof next);
              if (next >= 0xDC00 && next <= 0xDFFF) return 4;
            }
            return 2;
          });
  return out;
}

std::u16string ansiToUtf16(std::string_view s) {
  thread_local Converter conv(kUtf16IconvName, kAnsiIconvName);
  std::u16string result;
  if (!conv.ok()) {
    for (char c : s) result.push_back(static_cast<unsigned char>(c) < 0x80 ? c : u'?');
    return result;
  }
  std::string bytes;
  // The callback adds to the same string that convert fills. The order holds because convert
  // appends its converted bytes before it calls back.
  convert(conv, s.data(), s.size(), bytes, [&](const char*, size_t) -> size_t {
    bytes.append("?\0", 2);  // '?' as one UTF-16LE unit
    // Only one byte is dropped, so the byte after a bad lead byte gets its own chance to convert.
    return 1;
  });
  result.resize(bytes.size() / 2);
  std::memcpy(result.data(), bytes.data(), result.size() * 2);
  return result;
}

std::string ansiToUtf8(std::string_view ansi) { return utf16ToUtf8(ansiToUtf16(ansi)); }

}  // namespace win32::detail

namespace {

using win32::detail::kAnsiCodePage;

bool isAnsiPage(UINT codePage) {
  return codePage == CP_ACP || codePage == CP_OEMCP || codePage == kAnsiCodePage;
}

// Windows' result for the output side: a size query, a copy, or a too-small buffer.
template <typename Unit, typename String>
int deliver(const String& converted, Unit* out, int outSize) {
  const int needed = static_cast<int>(converted.size());
  // A size of 0 asks for the length only, and out may then be null.
  if (outSize == 0) return needed;
  // A short buffer is left untouched and the call fails; there is no partial copy.
  if (needed > outSize) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(out, converted.data(), converted.size() * sizeof(Unit));
  return needed;
}

}  // namespace

int WideCharToMultiByte(UINT codePage, DWORD, LPCWCH wide, int wideLength, LPSTR multi,
                        int multiSize, LPCCH defaultChar, LPBOOL usedDefaultChar) {
  // -1 is the only negative length accepted. An empty input is an error, as on Windows, so 0 can
  // mean failure.
  if (!wide || wideLength == 0 || wideLength < -1 || multiSize < 0 || (multiSize > 0 && !multi)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // With -1 the terminator is converted and counted too, so "abc" gives 4. With an explicit length
  // no terminator is added, and the caller must add one if needed.
  const size_t length = wideLength == -1 ? std::char_traits<char16_t>::length(wide) + 1
                                         : static_cast<size_t>(wideLength);
  std::u16string_view text(wide, length);
  std::string converted;
  if (codePage == CP_UTF8) {
    // Windows refuses a default character with UTF-8.
    if (defaultChar || usedDefaultChar) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    converted = win32::detail::utf16ToUtf8(text);
  } else if (isAnsiPage(codePage)) {
    bool replaced = false;
    converted = win32::detail::utf16ToAnsi(text, defaultChar ? *defaultChar : '?', &replaced);
    // Written on a size query as well, since the whole text is converted before deliver looks at
    // the buffer.
    if (usedDefaultChar) *usedDefaultChar = replaced ? TRUE : FALSE;
  } else {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return deliver(converted, multi, multiSize);
}

// The flags are ignored, so malformed input yields replacement characters instead of an error.
// Sizes count UTF-16 units on the output side and bytes on the input side.
int MultiByteToWideChar(UINT codePage, DWORD, LPCCH multi, int multiLength, LPWSTR wide,
                        int wideSize) {
  if (!multi || multiLength == 0 || multiLength < -1 || wideSize < 0 || (wideSize > 0 && !wide)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const size_t length =
      multiLength == -1 ? std::strlen(multi) + 1 : static_cast<size_t>(multiLength);
  std::string_view text(multi, length);
  std::u16string converted;
  if (codePage == CP_UTF8) {
    converted = win32::detail::utf8ToUtf16(text);
  } else if (isAnsiPage(codePage)) {
    converted = win32::detail::ansiToUtf16(text);
  } else {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return deliver(converted, wide, wideSize);
}

UINT GetACP(void) { return kAnsiCodePage; }
