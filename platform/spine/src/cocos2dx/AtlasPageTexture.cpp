// Atlas pages as engine textures: the page image is read through _spUtil_readFile (so it comes
// from the skeleton file cache, decrypted by the engine's data hook) and decoded by the engine.
#include "base/CCConsole.h"
#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"
#include "spine/spine.h"

void _spAtlasPage_createTexture(spAtlasPage* self, const char* path)
{
    int length = 0;
    char* bytes = _spUtil_readFile(path, &length);
    if (!bytes) {
        cocos2d::log("spine: atlas page image %s cannot be read", path);
        return;
    }
    auto* image = new cocos2d::Image();
    const bool decoded = image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes), length);
    FREE(bytes);
    if (!decoded) {
        image->release();
        cocos2d::log("spine: atlas page image %s cannot be decoded", path);
        return;
    }
    auto* texture = new cocos2d::Texture2D();
    const bool made = texture->initWithImage(image);
    image->release();
    if (!made) {
        texture->release();
        cocos2d::log("spine: atlas page image %s cannot be made a texture", path);
        return;
    }
    self->rendererObject = texture;
    if (self->width == 0 || self->height == 0) {
        self->width = texture->getPixelsWide();
        self->height = texture->getPixelsHigh();
    }
}

void _spAtlasPage_disposeTexture(spAtlasPage* self)
{
    static_cast<cocos2d::Texture2D*>(self->rendererObject)->release();
    self->rendererObject = nullptr;
}
