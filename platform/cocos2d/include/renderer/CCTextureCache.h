#pragma once
#include <string>
#include <unordered_map>
#include "base/CCRef.h"

NS_CC_BEGIN

class Image;
class Texture2D;

// Textures by key: a file's full path (addImage(path)) or the key given with an image. The cache
// holds one reference on each texture.
class TextureCache : public Ref {
public:
    TextureCache();
    ~TextureCache() override;

    // The texture of an image file (read through FileUtils), loaded once; null when the file
    // cannot be read or decoded.
    Texture2D* addImage(const std::string& filepath);
    // A texture made from `image` under `key`, or the one already cached under it.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();

private:
    std::string keyOf(const std::string& name) const;

    std::unordered_map<std::string, Texture2D*> _textures;
};

NS_CC_END
