/*
 * Keeps an edit box's text and editing state and reports the start and end of editing to its
 * delegate. openKeyboard and forceEndEditing act only on a change of state, so a repeated call
 * notifies nobody.
 */
#include "ui/UIEditBox/UIEditBox.h"

#include <new>

NS_CC_BEGIN
namespace ui {

EditBox* EditBox::create(const Size& size)
{
    auto* box = new (std::nothrow) EditBox();
    if (box && box->initWithSize(size)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

EditBox* EditBox::create(const Size& size, const std::string& normal9SpriteBg, TextureResType texType)
{
    (void)normal9SpriteBg;
    (void)texType;
    return create(size);
}

bool EditBox::initWithSize(const Size& size)
{
    if (!Widget::init()) return false;
    setContentSize(size);
    return true;
}

void EditBox::setText(const char* text)
{
    _text = text ? text : "";
}

void EditBox::openKeyboard()
{
    if (_editing) return;
    _editing = true;
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::forceEndEditing()
{
    if (!_editing) return;
    // Cleared before the callbacks, so a delegate that calls forceEndEditing again returns at
    // once.
    _editing = false;
    if (_delegate) {
        _delegate->editBoxEditingDidEnd(this);
        _delegate->editBoxReturn(this);
    }
}

}  // namespace ui
NS_CC_END
