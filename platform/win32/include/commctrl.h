// The common-control names (InitCommonControlsEx, ICC_*) live in <windows.h> here.
#pragma once
#include <windows.h>
