// The code-page conversions (UTF-8 and the ANSI page, GBK) both ways on any bytes, each sized
// first and then written into a buffer of that size and into one too small; and the round trip
// UTF-16 -> UTF-8 -> UTF-16 for text without unpaired surrogates.
#include <windows.h>

#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

// A high surrogate must be followed by a low one: D83D DE00 passes, D83D alone or DE00 first does
// not. Empty text passes.
bool wellFormed(const std::u16string& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
            // Steps over the low half, which the next turn would otherwise refuse as unpaired.
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

std::u16string toWide(UINT page, const std::string& bytes)
{
    const int units = MultiByteToWideChar(page, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    fuzz::require(units >= 0, "a size is never negative");
    // Empty input ends here as well as a failed conversion, so the two look alike to the caller.
    if (units == 0) return std::u16string();
    std::u16string wide(static_cast<size_t>(units), u'\0');
    fuzz::require(MultiByteToWideChar(page, 0, bytes.data(), static_cast<int>(bytes.size()), &wide[0], units) == units,
                  "the text fits the size given for it");
    // One unit is left out because the small buffer would then have length 0, which asks for the
    // size instead of writing.
    if (units > 1) {
        std::vector<char16_t> small(static_cast<size_t>(units - 1));
        fuzz::require(MultiByteToWideChar(page, 0, bytes.data(), static_cast<int>(bytes.size()), small.data(),
                                          units - 1) == 0,
                      "a buffer too small takes nothing");
    }
    return wide;
}

// The last two arguments stay null in each call, as CP_UTF8 accepts no default character and no
// used-default flag.
std::string toNarrow(UINT page, const std::u16string& wide)
{
    const int bytes = WideCharToMultiByte(page, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    fuzz::require(bytes >= 0, "a size is never negative");
    if (bytes == 0) return std::string();
    std::string narrow(static_cast<size_t>(bytes), '\0');
    fuzz::require(WideCharToMultiByte(page, 0, wide.data(), static_cast<int>(wide.size()), &narrow[0], bytes, nullptr,
                                      nullptr) == bytes,
                  "the text fits the size given for it");
    if (bytes > 1) {
        std::vector<char> small(static_cast<size_t>(bytes - 1));
        fuzz::require(WideCharToMultiByte(page, 0, wide.data(), static_cast<int>(wide.size()), small.data(), bytes - 1,
                                          nullptr, nullptr) == 0,
                      "a buffer too small takes nothing");
    }
    return narrow;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (UINT page : {UINT(CP_UTF8), UINT(CP_ACP)}) {
        // The result is dropped because the checks are inside the helpers; malformed bytes are
        // replaced, so they need not come back.
        toNarrow(page, toWide(page, bytes));
        // Zero-terminated forms too.
        const std::string upToZero = bytes.substr(0, bytes.find('\0'));
        // Length -1 makes the call look for the terminator itself, which c_str() guarantees.
        MultiByteToWideChar(page, 0, upToZero.c_str(), -1, nullptr, 0);
    }

    std::u16string wide;
    // Low byte first: 3D D8 gives D83D. An odd last byte is left out.
    for (size_t i = 0; i + 1 < size; i += 2) wide.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    const std::string ansi = toNarrow(CP_ACP, wide);
    toWide(CP_ACP, ansi);
    // An unpaired surrogate has no UTF-8 form and would come back as U+FFFD, so such text is not
    // compared.
    if (wellFormed(wide)) fuzz::require(toWide(CP_UTF8, toNarrow(CP_UTF8, wide)) == wide, "UTF-16 -> UTF-8 -> UTF-16");
    return 0;
}
