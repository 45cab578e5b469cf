#pragma once
#include <windows.h>
#include <memory>
#include "PlayerMenuServiceProtocol.h"

namespace player {

// The player object of one game window: its menu service.
class PlayerWin {
public:
    // One player per window; the same window gives the same player.
    static PlayerWin* createWithHwnd(HWND hwnd);
    static PlayerWin* getInstance();  // the last one made; null before

    PlayerMenuServiceWin* getMenuService() const { return _menuService.get(); }
    HWND getWindowHandle() const { return _hwnd; }

private:
    explicit PlayerWin(HWND hwnd);

    HWND _hwnd;
    std::unique_ptr<PlayerMenuServiceWin> _menuService;
};

}  // namespace player
