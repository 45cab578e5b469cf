#include <string>

#include "PlayerMenuServiceProtocol.h"

namespace player {

namespace {
// Command ids of the player's items start clear of the resource ids (menu 200, About 32778)
// and of the system commands (0xF000 and up).
constexpr WORD kFirstCommandId = 0x1000;
constexpr WORD kLastCommandId = 0x7FFF;

std::u16string utf8ToWide(const std::string& text)
{
    if (text.empty()) return std::u16string();
    int units = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (units <= 0) return std::u16string();
    std::u16string wide(static_cast<size_t>(units), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &wide[0], units);
    wide.resize(static_cast<size_t>(units - 1));
    return wide;
}
}  // namespace

PlayerMenuItem::PlayerMenuItem(const std::string& menuId, const std::string& title, WORD commandId)
    : _menuId(menuId), _title(title), _commandId(commandId)
{
}

PlayerMenuServiceWin::PlayerMenuServiceWin(HWND hwnd) : _hwnd(hwnd), _nextCommandId(kFirstCommandId) {}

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

int PlayerMessageBoxServiceWin::showMessageBox(const std::string& title, const std::string& message, int buttons)
{
    UINT type = MB_OK;
    switch (buttons) {
    case BUTTONS_OK_CANCEL: type = MB_OKCANCEL; break;
    case BUTTONS_YES_NO: type = MB_YESNO; break;
    case BUTTONS_YES_NO_CANCEL: type = MB_YESNOCANCEL; break;
    default: break;
    }
    std::u16string wideMessage = utf8ToWide(message);
    std::u16string wideTitle = utf8ToWide(title);
    int result = MessageBoxW(_hwnd, wideMessage.c_str(), wideTitle.c_str(), type);
    switch (result) {
    case IDCANCEL: return BUTTON_CANCEL;
    case IDYES: return BUTTON_YES;
    case IDNO: return BUTTON_NO;
    default: return BUTTON_OK;
    }
}

}  // namespace player
