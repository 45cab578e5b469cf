#include <windows.h>

#include "SimulatorWin.h"
#include "win32/command_line.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    return SimulatorWin::getInstance()->run();
}

int main(int argc, char** argv)
{
    win32::setCommandLineFromArgv(argc, argv);
    return wWinMain(GetModuleHandleW(nullptr), nullptr, GetCommandLineW(), SW_SHOWNORMAL);
}
