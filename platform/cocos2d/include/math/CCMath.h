#pragma once
#include "math/CCGeometry.h"
