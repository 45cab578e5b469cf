#include "PlayerMenuServiceProtocol.h"

namespace player {

namespace {
// Command ids of the player's items start clear of the resource ids (menu 200, About 32778)
// and of the system commands (0xF000 and up).
constexpr WORD kFirstCommandId = 0x1000;
constexpr WORD kLastCommandId = 0x7FFF;
}  // namespace

PlayerMenuItem::PlayerMenuItem(const std::string& menuId, const std::string& title, WORD commandId)
    : _menuId(menuId), _title(title), _commandId(commandId)
{
}

PlayerMenuServiceWin::PlayerMenuServiceWin(HWND) : _nextCommandId(kFirstCommandId) {}

PlayerMenuServiceWin::~PlayerMenuServiceWin()
{
    for (auto& entry : _items) entry.second->release();
}

PlayerMenuItem* PlayerMenuServiceWin::addItem(const std::string& menuId, const std::string& title)
{
    if (menuId.empty()) return nullptr;
    if (PlayerMenuItem* existing = getItem(menuId)) return existing;
    if (_nextCommandId > kLastCommandId) return nullptr;
    auto* item = new PlayerMenuItem(menuId, title, _nextCommandId++);
    _items[item->getCommandId()] = item;  // the map holds the first reference
    return item;
}

PlayerMenuItem* PlayerMenuServiceWin::getItemByCommandId(WORD commandId) const
{
    auto it = _items.find(commandId);
    return it == _items.end() ? nullptr : it->second;
}

PlayerMenuItem* PlayerMenuServiceWin::getItem(const std::string& menuId) const
{
    for (const auto& entry : _items) {
        if (entry.second->getMenuId() == menuId) return entry.second;
    }
    return nullptr;
}

}  // namespace player
