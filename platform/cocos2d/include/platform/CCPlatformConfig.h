#pragma once
#include "platform/CCPlatformMacros.h"
