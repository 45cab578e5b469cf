#include "PlayerWin.h"

#include <map>

namespace player {

namespace {
std::map<HWND, PlayerWin*>& players()
{
    static auto* map = new std::map<HWND, PlayerWin*>();  // players live as long as the process
    return *map;
}
PlayerWin* s_lastPlayer = nullptr;
}  // namespace

PlayerWin::PlayerWin(HWND hwnd)
    : _hwnd(hwnd), _menuService(new PlayerMenuServiceWin(hwnd))
{
}

PlayerWin* PlayerWin::createWithHwnd(HWND hwnd)
{
    auto& map = players();
    auto it = map.find(hwnd);
    if (it != map.end()) {
        s_lastPlayer = it->second;
        return it->second;
    }
    auto* player = new PlayerWin(hwnd);
    map[hwnd] = player;
    s_lastPlayer = player;
    return player;
}

PlayerWin* PlayerWin::getInstance() { return s_lastPlayer; }

}  // namespace player
