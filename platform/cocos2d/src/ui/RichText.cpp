/*
 * Builds rich text elements and estimates the size they take when laid out. RichText keeps an
 * ordered list of elements; getRealSize walks it, decoding UTF-8 and adding up widths in a
 * Measure, and formatText stores the result as the content size. Changing the list does not update
 * that size until formatText is called. Lines break at newline elements and newline characters,
 * not at a maximum width.
 */
#include "ui/UIRichText.h"

#include <algorithm>
#include <new>

NS_CC_BEGIN
namespace ui {

namespace {

template <class T, class... Args>
T* made(Args&&... args)
{
    auto* element = new (std::nothrow) T();
    if (element && element->init(std::forward<Args>(args)...)) {
        // The caller gets an autoreleased element and must retain it to keep it beyond the current
        // pool.
        element->autorelease();
        return element;
    }
    delete element;
    return nullptr;
}

// East Asian wide code points (Hangul Jamo, CJK, Hangul syllables, compatibility and full-width
// forms) take a whole em.
bool isWide(uint32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The next UTF-8 code point at text[i]; a stray byte counts as one narrow character.
uint32_t nextCodePoint(const std::string& text, size_t& i)
{
    // The lead byte gives the number of continuation bytes and the first bits. For E4 B8 AD, more
    // is 2 and c goes from 4 to 0x138 to 0x4E2D. A sequence cut short ends at the first byte that
    // does not continue it, which is left for the next call. i must be below the size on entry and
    // moves on by at least one, so the measuring loop ends.
    const auto lead = static_cast<unsigned char>(text[i++]);
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    uint32_t c = more == 3 ? lead & 0x07 : more == 2 ? lead & 0x0F : more == 1 ? lead & 0x1F : lead;
    while (more-- > 0 && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

// Lines being measured: the widest so far and the height of those that are closed.
struct Measure {
    float width = 0, height = 0;
    float lineWidth = 0, lineHeight = 0;
    bool lineOpen = false;

    void breakLine()
    {
        width = std::max(width, lineWidth);
        height += lineHeight;
        lineWidth = lineHeight = 0;
        lineOpen = false;
    }
};

}  // namespace

bool RichElement::init(int tag, const Color3B& color, uint8_t opacity)
{
    _tag = tag;
    _color = color;
    _opacity = opacity;
    return true;
}

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize)
{
    return made<RichElementText>(tag, color, opacity, text, fontName, fontSize);
}

bool RichElementText::init(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                           const std::string& fontName, float fontSize)
{
    RichElement::init(tag, color, opacity);
    _type = Type::TEXT;
    _text = text;
    _fontName = fontName;
    _fontSize = fontSize;
    return true;
}

RichElementNewLine* RichElementNewLine::create(int tag, const Color3B& color, uint8_t opacity)
{
    auto* element = made<RichElementNewLine>(tag, color, opacity);
    // RichElement::init sets no type, so it is set here once the element exists.
    if (element) element->_type = Type::NEWLINE;
    return element;
}

void RichText::pushBackElement(RichElement* element)
{
    if (element) _elements.pushBack(element);
}

void RichText::insertElement(RichElement* element, int index)
{
    // An index equal to the size appends; a null element or an index out of range is ignored.
    if (element && index >= 0 && index <= static_cast<int>(_elements.size())) _elements.insert(index, element);
}

void RichText::removeElement(int index)
{
    if (index >= 0 && index < static_cast<int>(_elements.size())) _elements.erase(index);
}

void RichText::formatText()
{
    setContentSize(getRealSize());
}

Size RichText::getRealSize() const
{
    Measure m;
    for (RichElement* element : _elements) {
        if (element->getType() == RichElement::Type::NEWLINE) {
            m.breakLine();
            continue;
        }
        if (element->getType() != RichElement::Type::TEXT) continue;
        const auto* text = static_cast<const RichElementText*>(element);
        const float size = text->getFontSize();
        const std::string& bytes = text->getText();
        // The tallest font on a line sets its height, and an empty text counts too.
        m.lineHeight = std::max(m.lineHeight, size);
        m.lineOpen = true;
        for (size_t i = 0; i < bytes.size();) {
            const uint32_t c = nextCodePoint(bytes, i);
            if (c == '\n') {
                m.breakLine();
                // The line after a newline character is open at once with this font's height, so
                // "a\n" at size 20 measures 40 high. After a NEWLINE element the line has no
                // height until a text follows, so "a" and a NEWLINE measure 20.
                m.lineHeight = size;
                m.lineOpen = true;
                continue;
            }
            // An estimate without font metrics: at size 20 a wide character adds 20 and another
            // adds 10, so "ab" is 20 wide.
            m.lineWidth += isWide(c) ? size : size / 2;
        }
    }
    if (m.lineOpen) m.breakLine();
    return Size(m.width, m.height);
}

// Outline and shadow settings are only stored; getRealSize does not read them, so they do not
// enlarge the measured size.
void RichText::enableOutline(const Color4B& outlineColor, int outlineSize)
{
    _outlineEnabled = true;
    _outlineColor = outlineColor;
    _outlineSize = outlineSize;
}

void RichText::enableShadow(const Color4B& shadowColor, const Size& offset, int blurRadius)
{
    _shadowEnabled = true;
    _shadowColor = shadowColor;
    _shadowOffset = offset;
    _shadowBlurRadius = blurRadius;
}

}  // namespace ui
NS_CC_END
