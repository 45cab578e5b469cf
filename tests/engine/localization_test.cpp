// The localisation managers that "-language-data-path" loads.
#include <gtest/gtest.h>

#include <cstdint>

#include "cocos2d.h"
#include "cocostudio/LocalizationManager.h"
#include "temp_dir.h"

using swtest::TempDir;
using namespace cocostudio;

namespace {

// Checks the JSON and the binary localisation manager through their shared interface, then the
// helper that selects one of them. A test writes a language file into a TempDir, loads it with
// initLanguageData and looks keys up; a key without a text comes back as itself. Both managers are
// singletons, so what one test loads stays until the next load. The binary files are put together
// here from little-endian four-byte integers and length-prefixed strings.
std::string u32(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// Lengths count bytes and no terminator is stored: binEntry("a", "b") is 01 00 00 00, 'a', 01 00
// 00 00, 'b', ten bytes in all.
std::string binEntry(const std::string& key, const std::string& text) { return u32(static_cast<uint32_t>(key.size())) + key + u32(static_cast<uint32_t>(text.size())) + text; }

}  // namespace

TEST(EngineLocalization, JsonManagerMapsKeysAndKeepsUnknownKeys)
{
    TempDir dir;
    const std::string file = dir.write("lang/zh.json", "{\"start\":\"\xE5\xBC\x80\xE5\xA7\x8B\",\"n\":3,\"quit\":\"Quit\"}");
    ILocalizationManager* json = JsonLocalizationManager::getInstance();
    ASSERT_TRUE(json->initLanguageData(file));
    EXPECT_EQ(json->getLocalizationString("start"), "\xE5\xBC\x80\xE5\xA7\x8B");
    EXPECT_EQ(json->getLocalizationString("quit"), "Quit");
    EXPECT_EQ(json->getLocalizationString("n"), "n");  // not a text: as if absent
    EXPECT_EQ(json->getLocalizationString("missing"), "missing");

    const std::string broken = dir.write("lang/bad.json", "{\"start\":");
    EXPECT_FALSE(json->initLanguageData(broken));
    EXPECT_EQ(json->getLocalizationString("start"), "start");  // the old data is gone
    EXPECT_FALSE(json->initLanguageData(dir.path() + "/lang/none.json"));

    // Nesting far beyond any real file fails or is stepped over, without exhausting the stack.
    const std::string deep(200000, '[');
    EXPECT_FALSE(json->initLanguageData(dir.write("lang/open.json", deep)));
    // The key after the nested value must still be found, so the parser has to get past 200000
    // levels and go on, not just give up there.
    ASSERT_TRUE(json->initLanguageData(dir.write("lang/deep.json", "{\"x\":" + deep + std::string(200000, ']') + ",\"quit\":\"Quit\"}")));
    EXPECT_EQ(json->getLocalizationString("quit"), "Quit");
}

TEST(EngineLocalization, BinManagerReadsItsFormatAndRejectsCutFiles)
{
    TempDir dir;
    // The file is the tag, the number of entries, then the entries one after another.
    const std::string good = "SWLB" + u32(2) + binEntry("start", "Start") + binEntry("empty", "");
    const std::string file = dir.write("lang.bin", good);
    ILocalizationManager* bin = BinLocalizationManager::getInstance();
    ASSERT_TRUE(bin->initLanguageData(file));
    EXPECT_EQ(bin->getLocalizationString("start"), "Start");
    // An empty text is a real entry; getting "empty" back would mean it was taken for a missing
    // key.
    EXPECT_EQ(bin->getLocalizationString("empty"), "");

    const char* bad[] = {"", "SWLB", "XXXX\x01\0\0\0"};
    for (const char* content : bad) EXPECT_FALSE(bin->initLanguageData(dir.write("bad.bin", content))) << content;
    // A count larger than the entries present, and a length past the end.
    EXPECT_FALSE(bin->initLanguageData(dir.write("cut1.bin", "SWLB" + u32(3) + binEntry("a", "b"))));
    // 0xFFFFFFF0 is close to the 32-bit maximum, so adding it to an offset in 32 bits would wrap
    // round and slip past an end check.
    EXPECT_FALSE(bin->initLanguageData(dir.write("cut2.bin", "SWLB" + u32(1) + u32(0xFFFFFFF0u) + "k")));
    // The failed loads have dropped the entries of the good file as well.
    EXPECT_EQ(bin->getLocalizationString("start"), "start");

    LocalizationHelper::setCurrentManager(bin, true);
    EXPECT_EQ(LocalizationHelper::getCurrentManager(), bin);
    EXPECT_TRUE(LocalizationHelper::isBinManager());
    LocalizationHelper::setCurrentManager(JsonLocalizationManager::getInstance(), false);
    EXPECT_FALSE(LocalizationHelper::isBinManager());
}
