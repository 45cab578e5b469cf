// The shell names (drag and drop, CommandLineToArgvW) live in <windows.h> here.
#pragma once
#include <windows.h>
