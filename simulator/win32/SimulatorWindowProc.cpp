// The game window's procedure, in front of the engine's: channel close rules, the client-area
// cursor, dropped files, menu commands and debug-log lines from WM_COPYDATA.
#include "SimulatorWin.h"

#include <shellapi.h>

#include <cstring>
#include <memory>
#include <string>

#include "AppEvent.h"
#include "PlayerWin.h"
#include "SdkHelper.h"
#include "cocos2d.h"

USING_NS_CC;

namespace {

const WORD kAboutCommandId = 32778;
const int kAboutDialogId = 203;
const ULONG_PTR kDebugLogLineKind = 1;

INT_PTR CALLBACK aboutDialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
        {
            EndDialog(hDlg, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

bool handleClose()
{
    SdkHelper* sdk = SdkHelper::getInstance();
    const int channelId = sdk->getWinSdkChannelId();
    if (channelId == kSdkChannelQQ || channelId == kSdkChannelQQDWK)
    {
        Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("WM_CLOSE", nullptr);
        return true;
    }
    if (channelId == kSdkChannel2144)
    {
        // The id comes from version.json; a launch that built no channel has nobody to tell.
        if (ISdkChannel* channel = sdk->getSdkChannel())
            channel->quit(nullptr);
    }
    return false;
}

void handleMenuCommand(WPARAM wParam)
{
    if (HIWORD(wParam) != 0)
        return;
    const WORD commandId = LOWORD(wParam);
    if (auto* player = player::PlayerWin::getInstance())
    {
        if (auto* item = player->getMenuService()->getItemByCommandId(commandId))
        {
            AppEvent event("APP.EVENT", 1);
            std::string data = "{\"data\":\"";
            data += item->getMenuId();
            data += "\",\"name\":\"menuClicked\"}";
            event.setDataString(data);
            event.setUserData(item);
            Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        }
    }
    if (commandId == kAboutCommandId)
        SimulatorWin::onHelpAbout();
}

void handleDebugLogLine(LPARAM lParam)
{
    const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!copyData || copyData->dwData != kDebugLogLineKind)
        return;
    // The line ends at its first NUL or at the end of the data: the sender need not terminate it.
    const char* bytes = static_cast<const char*>(copyData->lpData);
    const size_t length = bytes ? strnlen(bytes, copyData->cbData) : 0;
    const std::string line(bytes ? bytes : "", length);
    SimulatorWin::getInstance()->writeDebugLog(line.c_str());
}

void handleDroppedFiles(WPARAM wParam)
{
    HDROP drop = reinterpret_cast<HDROP>(wParam);
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    if (count == 0)
        return;
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::unique_ptr<WCHAR[]> path(new WCHAR[length + 1]());
    DragQueryFileW(drop, 0, path.get(), length + 1);
    std::unique_ptr<char[]> utf8(SimulatorWin::convertTCharToUtf8(path.get()));
    const std::string pathUtf8 = utf8.get();
    // No DragFinish here: the message goes on to the engine's procedure, which releases the drop
    // as GLFW's does. Releasing it here too would free it twice.

    AppEvent event("APP.EVENT.DROP", 2);
    event.setDataString(pathUtf8);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace

LRESULT CALLBACK SimulatorWin::windowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg)
    {
    case WM_CLOSE:
        if (handleClose())
            return 0;
        break;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
        handleMenuCommand(wParam);
        break;
    case WM_COPYDATA:
        handleDebugLogLine(lParam);
        break;
    case WM_DESTROY:
        DragAcceptFiles(hWnd, FALSE);
        break;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT)
        {
            SetCursor(SimulatorWin::getInstance()->_clientCursor);
            return TRUE;
        }
        break;
    case WM_DROPFILES:
        handleDroppedFiles(wParam);
        break;
    default:
        break;
    }
    return CallWindowProcW(previousWindowProc, hWnd, uMsg, wParam, lParam);
}

void SimulatorWin::writeDebugLog(const char* line)
{
    if (!_debugLogFile)
        return;
    fputs(line, _debugLogFile);
    fputc('\n', _debugLogFile);
    fflush(_debugLogFile);
}

void SimulatorWin::onHelpAbout()
{
    HWND owner = nullptr;
    if (auto* glview = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView()))
        owner = glview->getWin32Window();
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kAboutDialogId), owner, aboutDialogProc, 0);
}
