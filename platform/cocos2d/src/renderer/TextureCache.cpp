/*
 * Maps keys to textures so that a picture already cached is not decoded and uploaded again. The
 * map holds one reference per entry and gives it up on removal; returned pointers are not retained
 * for the caller, and a texture retained elsewhere outlives its entry. Files are stored under
 * their full path, images passed in directly under the key as given.
 */
#include "renderer/CCTextureCache.h"

#include <new>

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"

namespace cocos2d {

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() { removeAllTextures(); }

std::string TextureCache::keyOf(const std::string& name) const
{
    const std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    // A name that cannot be resolved serves as its own key.
    return full.empty() ? name : full;
}

Texture2D* TextureCache::addImage(const std::string& filepath)
{
    if (filepath.empty()) return nullptr;
    const std::string key = keyOf(filepath);
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second;

    auto* image = new (std::nothrow) Image();
    Texture2D* texture = nullptr;
    // A file that cannot be decoded leaves texture null and caches nothing, so the next call tries
    // again.
    if (image && image->initWithImageFile(key)) {
        texture = new (std::nothrow) Texture2D();
        if (texture && texture->initWithImage(image)) {
            _textures.emplace(key, texture);  // the cache's reference is the texture's first
        } else {
            CC_SAFE_RELEASE_NULL(texture);
            log("TextureCache: cannot make a texture of %s", filepath.c_str());
        }
    }
    CC_SAFE_RELEASE(image);
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key)
{
    if (!image) return nullptr;
    auto it = _textures.find(key);
    // An existing entry wins, and the image passed in is then ignored.
    if (it != _textures.end()) return it->second;
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture || !texture->initWithImage(image)) {
        CC_SAFE_RELEASE(texture);
        return nullptr;
    }
    _textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    auto it = _textures.find(key);
    // The raw key finds textures added with an Image; the resolved path finds those loaded by a
    // shorter file name.
    if (it == _textures.end()) it = _textures.find(keyOf(key));
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    if (!texture) return;
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second == texture) {
            // Released while the iterator is still valid; erase then supplies the next one.
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    auto it = _textures.find(key);
    if (it == _textures.end()) it = _textures.find(keyOf(key));
    if (it == _textures.end()) return;
    it->second->release();
    _textures.erase(it);
}

void TextureCache::removeAllTextures()
{
    for (auto& entry : _textures) entry.second->release();
    _textures.clear();
}

}  // namespace cocos2d
