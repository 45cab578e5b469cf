#pragma once
#include <windows.h>
#include <map>
#include <string>
#include "base/CCRef.h"

namespace player {

// One item of the player's menu, known by its menu id text and a Win32 command id.
class PlayerMenuItem : public cocos2d::Ref {
public:
    PlayerMenuItem(const std::string& menuId, const std::string& title, WORD commandId);

    const std::string& getMenuId() const { return _menuId; }
    const std::string& getTitle() const { return _title; }
    WORD getCommandId() const { return _commandId; }

protected:
    std::string _menuId;
    std::string _title;
    WORD _commandId;
};

// The window's menu service; its root is the window's system menu. Items are added by menu id
// and found again by the command id a WM_COMMAND / WM_SYSCOMMAND carries.
class PlayerMenuServiceWin {
public:
    explicit PlayerMenuServiceWin(HWND hwnd);
    ~PlayerMenuServiceWin();

    PlayerMenuItem* addItem(const std::string& menuId, const std::string& title);
    PlayerMenuItem* getItemByCommandId(WORD commandId) const;  // null when none
    PlayerMenuItem* getItem(const std::string& menuId) const;

private:
    WORD _nextCommandId;
    std::map<WORD, PlayerMenuItem*> _items;  // retained
};

}  // namespace player
