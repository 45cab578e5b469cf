#pragma once
// A one-line text input. Editing begins with openKeyboard (a tap on the box) and ends with
// forceEndEditing; the delegate hears the begin, and the end followed by the return.

#include <string>

#include "ui/UIWidget.h"

NS_CC_BEGIN
namespace ui {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() {}
    virtual void editBoxEditingDidBegin(EditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(EditBox* editBox) { (void)editBox; }
    virtual void editBoxReturn(EditBox* editBox) { (void)editBox; }
};

class EditBox : public Widget {
public:
    static EditBox* create(const Size& size);
    // The engine's form with a nine-patch background image: the image is taken and not drawn
    // (this build has no nine-patch sprite), so the box is the one create(size) makes.
    static EditBox* create(const Size& size, const std::string& normal9SpriteBg,
                           TextureResType texType = TextureResType::LOCAL);
    bool initWithSize(const Size& size);

    void setText(const char* text);
    const char* getText() const { return _text.c_str(); }

    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }  // not owned
    EditBoxDelegate* getDelegate() const { return _delegate; }

    void openKeyboard();
    bool isEditing() const { return _editing; }
    // Ends the editing now, as if the input lost the focus: the text stays as typed.
    void forceEndEditing();

protected:
    EditBox() = default;

private:
    std::string _text;
    EditBoxDelegate* _delegate = nullptr;
    bool _editing = false;
};

}  // namespace ui
NS_CC_END
