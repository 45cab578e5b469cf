// The multimedia timer (timeGetTime) lives in <windows.h> here.
#pragma once
#include <windows.h>
