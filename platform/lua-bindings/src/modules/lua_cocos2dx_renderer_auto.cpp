// The renderer's engine classes in "cc": Texture2D, Image, SpriteFrame, Sprite, RenderTexture,
// and the transform methods of cc.Node.
#include "EngineLuaTypes.h"
#include "LuaEngineModules.h"

// Exposes the engine's drawing classes to Lua, from image and texture up to sprite and off-screen
// target, and gives nodes their transform, colour and drawing methods. Most bindings pass a member
// pointer to a shared call helper, which handles the Lua arguments and result; where the engine
// has overloads or default arguments, casts and small lambdas spell out each form a script may
// use. Bindings that need their own steps, such as saving a render texture, work on the Lua
// arguments directly. The registration functions put the classes in the "cc" module, after which
// the node methods are added to cc.Node.
USING_NS_CC;
using namespace stonewake::binding;

namespace {

// ---- cc.Node additions ------------------------------------------------------------------------

// node:setScale(s) or node:setScale(sx, sy)
int lua_cocos2dx_Node_setScale(lua_State* L)
{
    // The casts pick the two engine overloads, since a bare &Node::setScale would be ambiguous.
    // setScale(2) scales both axes by 2, while setScale(2, 0.5) doubles the width and halves the
    // height.
    return callMethodOverloads(L, {"cc.Node", "cc.Node:setScale", __func__}, kInstanceArity, 1,
                               static_cast<void (Node::*)(float)>(&Node::setScale),
                               static_cast<void (Node::*)(float, float)>(&Node::setScale));
}

// Meaningful only while both axes have the same scale, which the engine asserts in debug builds.
// After setScale(2, 0.5) a script should ask for getScaleX and getScaleY instead.
int lua_cocos2dx_Node_getScale(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:getScale", __func__}, &Node::getScale);
}

// Changes the horizontal scale alone, so afterwards the two axes may differ and getScale no longer
// applies.
int lua_cocos2dx_Node_setScaleX(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:setScaleX", __func__}, &Node::setScaleX);
}

int lua_cocos2dx_Node_getScaleX(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:getScaleX", __func__}, &Node::getScaleX);
}

int lua_cocos2dx_Node_setScaleY(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:setScaleY", __func__}, &Node::setScaleY);
}

int lua_cocos2dx_Node_getScaleY(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:getScaleY", __func__}, &Node::getScaleY);
}

// The angle is in degrees, and positive values turn the node clockwise.
int lua_cocos2dx_Node_setRotation(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:setRotation", __func__}, &Node::setRotation);
}

int lua_cocos2dx_Node_getRotation(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:getRotation", __func__}, &Node::getRotation);
}

// Takes red, green and blue only; transparency goes through setOpacity.
int lua_cocos2dx_Node_setColor(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:setColor", __func__}, &Node::setColor);
}

int lua_cocos2dx_Node_getColor(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:getColor", __func__}, &Node::getColor);
}

// The opacity as a number 0..255 (the engine's GLubyte).
int lua_cocos2dx_Node_setOpacity(lua_State* L)
{
    // The cast keeps the low 8 bits, so scripts have to stay within 0..255: 255 is fully opaque,
    // but 300 would arrive as 44.
    return callMethod(L, {"cc.Node", "cc.Node:setOpacity", __func__},
                      +[](Node* self, unsigned int opacity) { self->setOpacity(static_cast<uint8_t>(opacity)); });
}

int lua_cocos2dx_Node_getOpacity(lua_State* L)
{
    // Widened from the engine's unsigned char, so that the result is handled as an ordinary
    // integer.
    return callMethod(L, {"cc.Node", "cc.Node:getOpacity", __func__},
                      +[](Node* self) { return static_cast<unsigned int>(self->getOpacity()); });
}

// Maps a world point to the node's own coordinates. For an unscaled, unrotated node whose lower
// left corner is at (100, 50) in the world, (110, 70) becomes (10, 20).
int lua_cocos2dx_Node_convertToNodeSpace(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:convertToNodeSpace", __func__}, &Node::convertToNodeSpace);
}

// The inverse of convertToNodeSpace: with the same node, (10, 20) becomes (110, 70).
int lua_cocos2dx_Node_convertToWorldSpace(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:convertToWorldSpace", __func__}, &Node::convertToWorldSpace);
}

int lua_cocos2dx_Node_visit(lua_State* L)
{
    // Selects the overload without parameters, which takes the renderer and the current transform
    // from the director. Called between a render texture's begin and end, it draws the node and
    // its children into that texture.
    return callMethod(L, {"cc.Node", "cc.Node:visit", __func__}, static_cast<void (Node::*)()>(&Node::visit));
}

// ---- cc.Texture2D -----------------------------------------------------------------------------

int lua_cocos2dx_Texture2D_getName(lua_State* L)
{
    // The name is the numeric OpenGL texture id, not a file name.
    return callMethod(L, {"cc.Texture2D", "cc.Texture2D:getName", __func__}, &Texture2D::getName);
}

// Counts real texture pixels, whereas getContentSize gives points.
int lua_cocos2dx_Texture2D_getPixelsWide(lua_State* L)
{
    return callMethod(L, {"cc.Texture2D", "cc.Texture2D:getPixelsWide", __func__}, &Texture2D::getPixelsWide);
}

int lua_cocos2dx_Texture2D_getPixelsHigh(lua_State* L)
{
    return callMethod(L, {"cc.Texture2D", "cc.Texture2D:getPixelsHigh", __func__}, &Texture2D::getPixelsHigh);
}

// The size is in points, that is pixels divided by the content scale factor: 200 pixels at a
// factor of 2 are reported as 100.
int lua_cocos2dx_Texture2D_getContentSize(lua_State* L)
{
    return callMethod(L, {"cc.Texture2D", "cc.Texture2D:getContentSize", __func__}, &Texture2D::getContentSize);
}

// ---- cc.Image ---------------------------------------------------------------------------------

// cc.Image:new(): an autoreleased image, as the engine's constructor binding makes it.
int lua_cocos2dx_Image_constructor(lua_State* L)
{
    const Method method{"cc.Image", "cc.Image:Image", __func__};
    checkArgumentCount(L, kInstanceArity, method, 0);
    auto* image = new Image();
    // new leaves a reference count of 1, and autorelease hands that reference to the pool. The
    // image is therefore freed when the pool is drained unless another owner has retained it by
    // then.
    image->autorelease();
    return pushResult(L, image);
}

// Returns false if the file can't be read or decoded. An image fresh from new holds no pixels, so
// this must succeed before the size and alpha queries mean anything.
int lua_cocos2dx_Image_initWithImageFile(lua_State* L)
{
    return callMethod(L, {"cc.Image", "cc.Image:initWithImageFile", __func__}, &Image::initWithImageFile);
}

int lua_cocos2dx_Image_getWidth(lua_State* L)
{
    return callMethod(L, {"cc.Image", "cc.Image:getWidth", __func__}, &Image::getWidth);
}

int lua_cocos2dx_Image_getHeight(lua_State* L)
{
    return callMethod(L, {"cc.Image", "cc.Image:getHeight", __func__}, &Image::getHeight);
}

// Answers from the pixel format, not the pixels: a fully opaque picture stored with an alpha
// channel still gives true.
int lua_cocos2dx_Image_hasAlpha(lua_State* L)
{
    return callMethod(L, {"cc.Image", "cc.Image:hasAlpha", __func__}, &Image::hasAlpha);
}

// ---- cc.SpriteFrame ---------------------------------------------------------------------------

// cc.SpriteFrame:create(file, rect) or (file, rect, rotated, offset, originalSize)
int lua_cocos2dx_SpriteFrame_create(lua_State* L)
{
    // There are only two forms, with two or five arguments. Their units differ: the short form
    // takes the rect in points, the long one in pixels, so at a content scale factor of 2 a region
    // 50 wide in the first is 100 wide in the second.
    return callStaticOverloads(
        L, {"cc.SpriteFrame", "cc.SpriteFrame:create", __func__}, kStaticArity, 2,
        static_cast<SpriteFrame* (*)(const std::string&, const Rect&)>(&SpriteFrame::create),
        static_cast<SpriteFrame* (*)(const std::string&, const Rect&, bool, const Vec2&, const Size&)>(
            &SpriteFrame::create));
}

// Has the same two forms and units as create, but starts from a loaded texture instead of a file
// name.
int lua_cocos2dx_SpriteFrame_createWithTexture(lua_State* L)
{
    return callStaticOverloads(
        L, {"cc.SpriteFrame", "cc.SpriteFrame:createWithTexture", __func__}, kStaticArity, 2,
        static_cast<SpriteFrame* (*)(Texture2D*, const Rect&)>(&SpriteFrame::createWithTexture),
        static_cast<SpriteFrame* (*)(Texture2D*, const Rect&, bool, const Vec2&, const Size&)>(
            &SpriteFrame::createWithTexture));
}

// A frame created from a file name holds just the name at first. The engine gets the texture
// through its texture cache on request, so this call may load the file.
int lua_cocos2dx_SpriteFrame_getTexture(lua_State* L)
{
    return callMethod(L, {"cc.SpriteFrame", "cc.SpriteFrame:getTexture", __func__}, &SpriteFrame::getTexture);
}

// ---- cc.Sprite --------------------------------------------------------------------------------

// cc.Sprite:create(), (file) or (file, rect)
int lua_cocos2dx_Sprite_create(lua_State* L)
{
    // The number of arguments decides the form. Without any, the sprite starts with no image and
    // can be given one later through setSpriteFrame; with a file that can't be loaded, the engine
    // returns null.
    return callStaticOverloads(L, {"cc.Sprite", "cc.Sprite:create", __func__}, kStaticArity, 2,
                               static_cast<Sprite* (*)(const std::string&)>(&Sprite::create),
                               static_cast<Sprite* (*)()>(&Sprite::create),
                               static_cast<Sprite* (*)(const std::string&, const Rect&)>(&Sprite::create));
}

int lua_cocos2dx_Sprite_createWithSpriteFrame(lua_State* L)
{
    return callStatic(L, {"cc.Sprite", "cc.Sprite:createWithSpriteFrame", __func__}, &Sprite::createWithSpriteFrame);
}

// cc.Sprite:createWithTexture(texture [, rect [, rotated]])
int lua_cocos2dx_Sprite_createWithTexture(lua_State* L)
{
    // The engine has a single function for texture, rect and rotated, with a default for the last.
    // Default arguments are lost in a function pointer, so the lambda supplies the form with two
    // arguments.
    return callStaticOverloads(
        L, {"cc.Sprite", "cc.Sprite:createWithTexture", __func__}, kStaticArity, 2,
        static_cast<Sprite* (*)(Texture2D*)>(&Sprite::createWithTexture),
        +[](Texture2D* texture, Rect rect) { return Sprite::createWithTexture(texture, rect); },
        static_cast<Sprite* (*)(Texture2D*, const Rect&, bool)>(&Sprite::createWithTexture));
}

int lua_cocos2dx_Sprite_getTexture(lua_State* L)
{
    return callMethod(L, {"cc.Sprite", "cc.Sprite:getTexture", __func__}, &Sprite::getTexture);
}

int lua_cocos2dx_Sprite_getSpriteFrame(lua_State* L)
{
    return callMethod(L, {"cc.Sprite", "cc.Sprite:getSpriteFrame", __func__}, &Sprite::getSpriteFrame);
}

// A nil frame changes nothing.
int lua_cocos2dx_Sprite_setSpriteFrame(lua_State* L)
{
    // The engine can also take a frame by its name in the frame cache; the cast selects the
    // overload for a frame object.
    return callMethod(L, {"cc.Sprite", "cc.Sprite:setSpriteFrame", __func__},
                      static_cast<void (Sprite::*)(SpriteFrame*)>(&Sprite::setSpriteFrame));
}

// Mirrors only this sprite's own image. Children and the anchor point stay as they are, unlike
// with a negative setScaleX, which mirrors the children too.
int lua_cocos2dx_Sprite_setFlippedX(lua_State* L)
{
    return callMethod(L, {"cc.Sprite", "cc.Sprite:setFlippedX", __func__}, &Sprite::setFlippedX);
}

int lua_cocos2dx_Sprite_setFlippedY(lua_State* L)
{
    return callMethod(L, {"cc.Sprite", "cc.Sprite:setFlippedY", __func__}, &Sprite::setFlippedY);
}

int lua_cocos2dx_Sprite_isFlippedX(lua_State* L)
{
    return callMethod(L, {"cc.Sprite", "cc.Sprite:isFlippedX", __func__}, &Sprite::isFlippedX);
}

int lua_cocos2dx_Sprite_isFlippedY(lua_State* L)
{
    return callMethod(L, {"cc.Sprite", "cc.Sprite:isFlippedY", __func__}, &Sprite::isFlippedY);
}

// ---- cc.RenderTexture -------------------------------------------------------------------------

// cc.RenderTexture:create(w, h [, format [, depthStencilFormat]])
int lua_cocos2dx_RenderTexture_create(lua_State* L)
{
    // Each lambda stands for a call that leaves out or fills in the engine's default arguments,
    // which function pointers can't express.
    return callStaticOverloads(
        L, {"cc.RenderTexture", "cc.RenderTexture:create", __func__}, kStaticArity, 2,
        static_cast<RenderTexture* (*)(int, int)>(&RenderTexture::create),
        +[](int w, int h, int format) {
            // Lua passes the pixel format as a plain number, and the cast doesn't check it, so
            // scripts must use a value of the engine's PixelFormat enum.
            return RenderTexture::create(w, h, static_cast<Texture2D::PixelFormat>(format));
        },
        +[](int w, int h, int format, unsigned int depthStencil) {
            // A depth and stencil format is needed when the drawn content relies on those buffers,
            // as clipping nodes do with the stencil.
            return RenderTexture::create(w, h, static_cast<Texture2D::PixelFormat>(format), depthStencil);
        });
}

// Opens a drawing pass that has to be closed with end or endToLua: nodes visited in between go to
// the texture. The engine queues these draws, so the pixels are there only after the renderer has
// run.
int lua_cocos2dx_RenderTexture_begin(lua_State* L)
{
    return callMethod(L, {"cc.RenderTexture", "cc.RenderTexture:begin", __func__}, &RenderTexture::begin);
}

int lua_cocos2dx_RenderTexture_beginWithClear(lua_State* L)
{
    // Selects the overload that clears colour alone, with components from 0 to 1. It begins the
    // pass itself, so it replaces begin and needs the same closing call.
    return callMethod(L, {"cc.RenderTexture", "cc.RenderTexture:beginWithClear", __func__},
                      static_cast<void (RenderTexture::*)(float, float, float, float)>(&RenderTexture::beginWithClear));
}

// "end" is a Lua keyword: scripts call rt:endToLua() (or rt["end"](rt)).
int lua_cocos2dx_RenderTexture_end(lua_State* L)
{
    return callMethod(L, {"cc.RenderTexture", "cc.RenderTexture:end", __func__}, &RenderTexture::end);
}

// This sprite belongs to the render texture and displays its contents. The rendered image is
// stored upside down, so a separate sprite made from the same texture usually needs
// setFlippedY(true).
int lua_cocos2dx_RenderTexture_getSprite(lua_State* L)
{
    return callMethod(L, {"cc.RenderTexture", "cc.RenderTexture:getSprite", __func__}, &RenderTexture::getSprite);
}

// rt:saveToFile(name [, isRGBA]) or (name, format [, isRGBA]); true when the save was started.
int lua_cocos2dx_RenderTexture_saveToFile(lua_State* L)
{
    // Arguments are read by hand here because a count of two is ambiguous: the second may be a
    // format or the isRGBA flag.
    const Method method{"cc.RenderTexture", "cc.RenderTexture:saveToFile", __func__};
    RenderTexture* self = receiver<RenderTexture>(L, method);
    const int argc = checkArgumentRange(L, kInstanceArity, method, 1, 3);
    Arguments arguments(L, method);
    const std::string name = arguments.take<std::string>(2);
    // Three arguments always include a format. With two, a boolean means isRGBA and anything else
    // is read as a format.
    const bool formatGiven = argc == 3 || (argc == 2 && !lua_isboolean(L, 3));
    // The PNG value only fills the variable. When no format is given, the call below uses the
    // overload that chooses one from the file name's extension.
    const int format = formatGiven ? arguments.take<int>(3) : static_cast<int>(Image::Format::PNG);
    const int rgbaIndex = formatGiven ? 4 : 3;
    // Stack indexes count the receiver and argc doesn't, hence the minus 1. For (name, false) the
    // index is 3 and 2 >= 2 reads the flag; for (name, format) it is 4 and 2 >= 3 fails, so isRGBA
    // stays true.
    const bool isRGBA = argc >= rgbaIndex - 1 ? arguments.take<bool>(rgbaIndex) : true;
    arguments.check();
    // The engine only queues the save, and the file is written when the renderer reaches that
    // command. A script can't count on reading it straight after a true result.
    const bool started = formatGiven ? self->saveToFile(name, static_cast<Image::Format>(format), isRGBA)
                                     : self->saveToFile(name, isRGBA);
    return pushResult(L, started);
}

// ---- class registrations ----------------------------------------------------------------------

int lua_register_cocos2dx_Texture2D(lua_State* L)
{
    return registerClass<Texture2D>(L, {"Texture2D", "cc.Texture2D", "cc.Ref"}, {
        {"getName", lua_cocos2dx_Texture2D_getName},
        {"getPixelsWide", lua_cocos2dx_Texture2D_getPixelsWide},
        {"getPixelsHigh", lua_cocos2dx_Texture2D_getPixelsHigh},
        {"getContentSize", lua_cocos2dx_Texture2D_getContentSize},
    });
}

// Scripts create an image with "new" and then load it in a second step, as there is no create
// function in this table.
int lua_register_cocos2dx_Image(lua_State* L)
{
    return registerClass<Image>(L, {"Image", "cc.Image", "cc.Ref"}, {
        {"new", lua_cocos2dx_Image_constructor},
        {"initWithImageFile", lua_cocos2dx_Image_initWithImageFile},
        {"getWidth", lua_cocos2dx_Image_getWidth},
        {"getHeight", lua_cocos2dx_Image_getHeight},
        {"hasAlpha", lua_cocos2dx_Image_hasAlpha},
    });
}

int lua_register_cocos2dx_SpriteFrame(lua_State* L)
{
    return registerClass<SpriteFrame>(L, {"SpriteFrame", "cc.SpriteFrame", "cc.Ref"}, {
        {"create", lua_cocos2dx_SpriteFrame_create},
        {"createWithTexture", lua_cocos2dx_SpriteFrame_createWithTexture},
        {"getTexture", lua_cocos2dx_SpriteFrame_getTexture},
    });
}

int lua_register_cocos2dx_Sprite(lua_State* L)
{
    // With cc.Node as the base, sprites also get the transform and colour methods that are added
    // to cc.Node at the end of the registration.
    return registerClass<Sprite>(L, {"Sprite", "cc.Sprite", "cc.Node"}, {
        {"create", lua_cocos2dx_Sprite_create},
        {"createWithSpriteFrame", lua_cocos2dx_Sprite_createWithSpriteFrame},
        {"createWithTexture", lua_cocos2dx_Sprite_createWithTexture},
        {"getTexture", lua_cocos2dx_Sprite_getTexture},
        {"getSpriteFrame", lua_cocos2dx_Sprite_getSpriteFrame},
        {"setSpriteFrame", lua_cocos2dx_Sprite_setSpriteFrame},
        {"setFlippedX", lua_cocos2dx_Sprite_setFlippedX},
        {"setFlippedY", lua_cocos2dx_Sprite_setFlippedY},
        {"isFlippedX", lua_cocos2dx_Sprite_isFlippedX},
        {"isFlippedY", lua_cocos2dx_Sprite_isFlippedY},
    });
}

int lua_register_cocos2dx_RenderTexture(lua_State* L)
{
    // The same function is entered as "end" and "endToLua", so a change to it affects both
    // spellings.
    return registerClass<RenderTexture>(L, {"RenderTexture", "cc.RenderTexture", "cc.Node"}, {
        {"create", lua_cocos2dx_RenderTexture_create},
        {"begin", lua_cocos2dx_RenderTexture_begin},
        {"beginWithClear", lua_cocos2dx_RenderTexture_beginWithClear},
        {"end", lua_cocos2dx_RenderTexture_end},
        {"endToLua", lua_cocos2dx_RenderTexture_end},
        {"getSprite", lua_cocos2dx_RenderTexture_getSprite},
        {"saveToFile", lua_cocos2dx_RenderTexture_saveToFile},
    });
}

}  // namespace

int register_all_cocos2dx_renderer(lua_State* L)
{
    registerModule(L, "cc", {
        lua_register_cocos2dx_Texture2D,
        lua_register_cocos2dx_Image,
        lua_register_cocos2dx_SpriteFrame,
        lua_register_cocos2dx_Sprite,
        lua_register_cocos2dx_RenderTexture,
    });
    // cc.Node is extended by name and not registered here, so the methods it already has remain.
    // Each function above needs its entry in this table to be reachable from scripts.
    addMethods(L, "cc.Node", {
        {"setScale", lua_cocos2dx_Node_setScale},
        {"getScale", lua_cocos2dx_Node_getScale},
        {"setScaleX", lua_cocos2dx_Node_setScaleX},
        {"getScaleX", lua_cocos2dx_Node_getScaleX},
        {"setScaleY", lua_cocos2dx_Node_setScaleY},
        {"getScaleY", lua_cocos2dx_Node_getScaleY},
        {"setRotation", lua_cocos2dx_Node_setRotation},
        {"getRotation", lua_cocos2dx_Node_getRotation},
        {"setColor", lua_cocos2dx_Node_setColor},
        {"getColor", lua_cocos2dx_Node_getColor},
        {"setOpacity", lua_cocos2dx_Node_setOpacity},
        {"getOpacity", lua_cocos2dx_Node_getOpacity},
        {"convertToNodeSpace", lua_cocos2dx_Node_convertToNodeSpace},
        {"convertToWorldSpace", lua_cocos2dx_Node_convertToWorldSpace},
        {"visit", lua_cocos2dx_Node_visit},
    });
    return 1;
}
