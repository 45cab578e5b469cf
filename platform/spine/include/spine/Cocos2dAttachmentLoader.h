#pragma once
// The engine adapter's attachment loader: region attachments resolved against an atlas whose
// pages are engine textures. Attachments call it back when they are disposed, so it must be
// disposed after the skeleton data made with it.

#include "spine/spine.h"

struct Cocos2dAttachmentLoader {
    spAttachmentLoader super;
    spAtlasAttachmentLoader* atlasAttachmentLoader;
};

Cocos2dAttachmentLoader* Cocos2dAttachmentLoader_create(spAtlas* atlas);
