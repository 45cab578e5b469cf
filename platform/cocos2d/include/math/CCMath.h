#pragma once
#include "math/CCGeometry.h"
#include "math/Vec3.h"
#include "math/Mat4.h"
