#pragma once
// The skeleton runtime with its engine adapter: nodes, the adapter's attachment loader.

#include "spine/Cocos2dAttachmentLoader.h"
#include "spine/SkeletonAnimation.h"
#include "spine/SkeletonRenderer.h"
#include "spine/spine.h"
