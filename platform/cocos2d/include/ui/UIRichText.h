#pragma once
// Rich text: a run of text elements (each with its colour, opacity, font and size) and line
// breaks. Its real size is measured from the content: the widest line and the lines' heights.
// This build has no font renderer, so glyph advances are the usual metrics of a CJK UI font:
// half the font size for a narrow character, the whole size for a wide (East Asian) one. The
// outline and the shadow are kept for the renderer.

#include <string>

#include "base/CCVector.h"
#include "base/ccTypes.h"
#include "ui/UIWidget.h"

NS_CC_BEGIN
namespace ui {

class RichElement : public Ref {
public:
    enum class Type { TEXT, IMAGE, CUSTOM, NEWLINE };

    bool init(int tag, const Color3B& color, uint8_t opacity);
    Type getType() const { return _type; }
    int getTag() const { return _tag; }

protected:
    RichElement() = default;

    Type _type = Type::CUSTOM;
    int _tag = 0;
    Color3B _color;
    uint8_t _opacity = 255;
};

class RichElementText : public RichElement {
public:
    static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                   const std::string& fontName, float fontSize);
    bool init(int tag, const Color3B& color, uint8_t opacity, const std::string& text, const std::string& fontName,
              float fontSize);
    const std::string& getText() const { return _text; }
    float getFontSize() const { return _fontSize; }

private:
    std::string _text;
    std::string _fontName;
    float _fontSize = 0;
};

class RichElementNewLine : public RichElement {
public:
    static RichElementNewLine* create(int tag, const Color3B& color, uint8_t opacity);
};

class RichText : public Widget {
public:
    CREATE_FUNC(RichText);

    void pushBackElement(RichElement* element);
    void insertElement(RichElement* element, int index);
    void removeElement(int index);
    // Lays the elements out; the content size becomes the real size.
    void formatText();

    // The size of the content as laid out now (measured afresh).
    Size getRealSize() const;

    void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    void enableShadow(const Color4B& shadowColor = Color4B::BLACK, const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    bool isOutlineEnabled() const { return _outlineEnabled; }
    const Color4B& getOutlineColor() const { return _outlineColor; }
    int getOutlineSize() const { return _outlineSize; }
    bool isShadowEnabled() const { return _shadowEnabled; }
    const Color4B& getShadowColor() const { return _shadowColor; }
    const Size& getShadowOffset() const { return _shadowOffset; }
    int getShadowBlurRadius() const { return _shadowBlurRadius; }

protected:
    RichText() = default;

private:
    Vector<RichElement*> _elements;
    bool _outlineEnabled = false;
    Color4B _outlineColor;
    int _outlineSize = -1;
    bool _shadowEnabled = false;
    Color4B _shadowColor;
    Size _shadowOffset;
    int _shadowBlurRadius = 0;
};

}  // namespace ui
NS_CC_END
