// The simulator library: runtime search paths, the player's menu service, AppEvent, DeviceEx.
#include <gtest/gtest.h>
#include <net/if_arp.h>

#include <regex>

#include "AppEvent.h"
#include "DeviceEx.h"
#include "PlayerWin.h"
#include "RuntimeEngine.h"
#include "cocos2d.h"
#include "temp_dir.h"

// Tests four separate parts of the simulator library: the search path order of RuntimeEngine, the
// menu items of a player window, the data an AppEvent carries, and the choice of a GUID from
// network adapters. Several of them change or use singletons shared by the process, so those tests
// undo what would reach a later one.
USING_NS_CC;

TEST(EngineSimulator, ProjectConfigPutsDebugRuntimeFirstSearchPathsAndProjectInFront)
{
    swtest::TempDir dir;
    FileUtils* fu = FileUtils::getInstance();
    fu->setWritablePath(dir.path() + "/writable");
    fu->setSearchPaths({"/old/one", "/old/two"});

    RuntimeEngine::getInstance()->setProjectConfig("/proj/", {"/first/a", "/first/b/"});
    // From front to back: the debug runtime under the writable path, the given first paths in
    // their order, the project, then the old paths. A missing final slash is added, so /first/a
    // becomes /first/a/ while /first/b/ stays as it is.
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{dir.path() + "/writable/debugruntime/", "/first/a/",
                                                              "/first/b/", "/proj/", "/old/one/", "/old/two/"}));
    EXPECT_EQ(RuntimeEngine::getInstance()->getProjectDir(), "/proj/");
    // The next user gets a new FileUtils, without these paths and without the temporary directory
    // that goes with this test.
    FileUtils::destroyInstance();
}

TEST(EngineSimulator, MenuServiceAnswersCommandIdsWithItsItemsOnly)
{
    // A made-up handle is enough here: the player and its menu are looked up by it and no window
    // is opened.
    HWND hwnd = reinterpret_cast<HWND>(static_cast<uintptr_t>(4242));
    player::PlayerWin* win = player::PlayerWin::createWithHwnd(hwnd);
    EXPECT_EQ(player::PlayerWin::createWithHwnd(hwnd), win);  // one player per window
    player::PlayerMenuServiceWin* menu = win->getMenuService();
    EXPECT_EQ(menu->getItemByCommandId(32778), nullptr);  // the About item is no player item
    EXPECT_EQ(menu->getItemByCommandId(0xF060), nullptr);  // SC_CLOSE
    player::PlayerMenuItem* item = menu->addItem("REFRESH_MENU", "Refresh");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(menu->getItemByCommandId(item->getCommandId()), item);
    EXPECT_EQ(menu->getItemByCommandId(item->getCommandId())->getMenuId(), "REFRESH_MENU");
}

TEST(EngineSimulator, AppEventCarriesItsDataStringThroughTheDispatcher)
{
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    std::string got;
    auto* listener = dispatcher->addCustomEventListener("APP.EVENT.DROP", [&](EventCustom* e) {
        // The cast holds because the event sent under this name below is an AppEvent; a plain
        // custom event of that name would not fit.
        auto* appEvent = static_cast<AppEvent*>(e);
        got = appEvent->getDataString() + "|" + std::to_string(appEvent->getType());
    });
    AppEvent event("APP.EVENT.DROP", 2);
    event.setDataString("/tmp/\xE6\x96\x87.png");
    dispatcher->dispatchEvent(&event);
    EXPECT_EQ(got, "/tmp/\xE6\x96\x87.png|2");
    // The listener refers to a local string, and the director's dispatcher outlives this test.
    dispatcher->removeEventListener(listener);
}

TEST(EngineSimulator, UserGUIDIsTheFirstEthernetAddressWithSixBytes)
{
    using Adapter = player::DeviceEx::Adapter;
    const Adapter loopback{"lo", true, ARPHRD_ETHER, {0, 0, 0, 0, 0, 0}};
    const Adapter tunnel{"tun0", false, ARPHRD_NONE, {1, 2, 3, 4, 5, 6}};
    const Adapter shortAddress{"odd0", false, ARPHRD_ETHER, {1, 2, 3, 4}};
    const Adapter eth0{"eth0", false, ARPHRD_ETHER, {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0xff}};
    const Adapter eth1{"eth1", false, ARPHRD_ETHER, {1, 1, 1, 1, 1, 1}};
    // The first three are passed over: lo is the loopback, tun0 has another hardware type and odd0
    // has four bytes instead of six. That leaves eth0 ahead of eth1. Bytes print as two capital
    // hex digits, so 0x0a gives 0A.
    EXPECT_EQ(player::DeviceEx::userGUIDFromAdapters({loopback, tunnel, shortAddress, eth0, eth1}), "0A-1B-2C-3D-4E-FF");
    EXPECT_EQ(player::DeviceEx::userGUIDFromAdapters({loopback, tunnel, shortAddress}), "guid-fixed-1234567890");
    EXPECT_EQ(player::DeviceEx::userGUIDFromAdapters({}), "guid-fixed-1234567890");

    // This machine's answer has one of the two shapes, and stays the same.
    const std::string guid = player::DeviceEx::getInstance()->getUserGUID();
    EXPECT_TRUE(std::regex_match(guid, std::regex("([0-9A-F]{2}-){5}[0-9A-F]{2}")) || guid == "guid-fixed-1234567890")
        << guid;
    EXPECT_EQ(player::DeviceEx::getInstance()->getUserGUID(), guid);
}
