#pragma once
#include <string>
#include "2d/CCNode.h"
#include "2d/CCProtocols.h"
#include "base/ccTypes.h"

NS_CC_BEGIN

class SpriteFrame;
class Texture2D;

// A textured quad: a rectangle of a texture (in points), anchored in the middle by default,
// tinted with the node's colour and opacity, drawn at once in visit.
class Sprite : public Node, public TextureProtocol {
public:
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame);  // null for a null frame

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* spriteFrame);
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);

    Texture2D* getTexture() const override { return _texture; }
    void setTexture(Texture2D* texture) override;
    void setTexture(const std::string& filename);

    // `rect` in points; the content size becomes `untrimmedSize`.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    virtual void setVertexRect(const Rect& rect);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    // The frame set last; without one, a frame made of the texture and the rectangle.
    virtual void setSpriteFrame(SpriteFrame* newFrame);
    virtual SpriteFrame* getSpriteFrame() const;

    const V3F_C4B_T2F_Quad& getQuad() const { return _quad; }
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    void setFlippedX(bool flippedX);
    void setFlippedY(bool flippedY);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void setBlendFunc(const BlendFunc& blendFunc) override { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return _blendFunc; }

    using Node::draw;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Sprite();
    ~Sprite() override;

    virtual void setTextureCoords(const Rect& rect);
    // The quad's texture coordinates from the rectangle's edges in the texture (u of its left
    // and right, v of its top and bottom, as stored), with rotation and flips applied.
    void setTextureEdges(float left, float right, float top, float bottom);
    virtual void updateColor();
    void updateBlendFunc();

    Texture2D* _texture = nullptr;          // retained
    SpriteFrame* _spriteFrame = nullptr;    // retained
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    Rect _rect;                             // in points
    bool _rectRotated = false;
    Vec2 _offsetPosition;                   // the quad's bottom left in node space
    Vec2 _unflippedOffsetPositionFromCenter;
    V3F_C4B_T2F_Quad _quad;
    bool _flippedX = false;
    bool _flippedY = false;
};

NS_CC_END
