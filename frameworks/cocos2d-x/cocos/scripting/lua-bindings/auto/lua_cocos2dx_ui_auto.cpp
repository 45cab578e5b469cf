// preLoadCsb, the rich text's size and effects, and ending an edit box's input.
#include "lua_cocos2dx_ui_auto.hpp"

#include "lua_cocos2dx_ui_types.h"

using namespace cocos2d;
using cocos2d::ui::EditBox;
using cocos2d::ui::RichText;
using namespace stonewake::binding;

namespace {

// loader:preLoadCsb(path): the data read is dropped; the script gets its path argument back, as a
// string (the conversion leaves it so on the stack).
int lua_cocos2dx_csloader_CSLoader_preLoadCsb(lua_State* L)
{
    const Method method{"cc.CSLoader", "cc.CSLoader:preLoadCsb", __func__};
    CSLoader* self = receiver<CSLoader>(L, method);
    // The receiver test has already run, so a call on nil raises the 'cobj' text even when the
    // argument count is wrong too.
    checkArgumentCount(L, kInstanceArity, method, 1);
    Arguments arguments(L, method);
    const std::string path = arguments.take<std::string>(2);
    // Raises if the path failed to convert, so it has to stay ahead of the native call.
    arguments.check();
    self->preLoadCsb(path);
    // Exactly one argument was accepted, so the top of the stack is index 2, the path.
    return 1;
}

int lua_cocos2dx_ui_RichText_getRealSize(lua_State* L)
{
    return callMethod(L, {"ccui.RichText", "ccui.RichText:getRealSize", __func__}, &RichText::getRealSize);
}

// richText:enableOutline(colour [, outlineSize]); the size is -1 when left out.
int lua_cocos2dx_ui_RichText_enableOutline(lua_State* L)
{
    const Method method{"ccui.RichText", "ccui.RichText:enableOutline", __func__};
    RichText* self = receiver<RichText>(L, method);
    // The count leaves out the object, so argument n sits at stack index n + 1: with argc 2, the
    // size is at index 3.
    const int argc = checkArgumentRange(L, kInstanceArity, method, 1, 2);
    Arguments arguments(L, method);
    const Color4B colour = arguments.take<Color4B>(2);
    // An explicit nil still counts as given: enableOutline(colour, nil) has argc 2 and goes
    // through the int conversion instead of taking -1.
    const int size = argc >= 2 ? arguments.take<int>(3) : -1;
    arguments.check();
    self->enableOutline(colour, size);
    return returnFirst(L);
}

// richText:enableShadow([colour [, offset [, blurRadius]]]): black, (2, -2) and 0 when left out.
int lua_cocos2dx_ui_RichText_enableShadow(lua_State* L)
{
    const Method method{"ccui.RichText", "ccui.RichText:enableShadow", __func__};
    RichText* self = receiver<RichText>(L, method);
    const int argc = checkArgumentRange(L, kInstanceArity, method, 0, 3);
    Arguments arguments(L, method);
    // Defaults fill in from the right only: a script that wants a blur radius must pass colour and
    // offset too, since argc 3 is what makes index 4 readable.
    const Color4B colour = argc >= 1 ? arguments.take<Color4B>(2) : Color4B::BLACK;
    const Size offset = argc >= 2 ? arguments.take<Size>(3) : Size(2.0f, -2.0f);
    const int blurRadius = argc >= 3 ? arguments.take<int>(4) : 0;
    arguments.check();
    self->enableShadow(colour, offset, blurRadius);
    // Ends as callWith does for a native method that returns void.
    return returnFirst(L);
}

int lua_cocos2dx_ui_EditBox_forceEndEditing(lua_State* L)
{
    // The accepted argument count follows the native signature, so a parameter added there changes
    // what scripts must pass.
    return callMethod(L, {"ccui.EditBox", "ccui.EditBox:forceEndEditing", __func__}, &EditBox::forceEndEditing);
}

}  // namespace

void lua_add_cocos2dx_csloader_CSLoader_methods(lua_State* L)
{
    addMethods(L, "cc.CSLoader", {{"preLoadCsb", lua_cocos2dx_csloader_CSLoader_preLoadCsb}});
}

void lua_add_cocos2dx_ui_RichText_methods(lua_State* L)
{
    // Scripts call these methods by the keys given here; the texts inside each binding's Method
    // serve its messages, so a rename has to touch both.
    addMethods(L, "ccui.RichText", {
        {"getRealSize", lua_cocos2dx_ui_RichText_getRealSize},
        {"enableOutline", lua_cocos2dx_ui_RichText_enableOutline},
        {"enableShadow", lua_cocos2dx_ui_RichText_enableShadow},
    });
}

void lua_add_cocos2dx_ui_EditBox_methods(lua_State* L)
{
    addMethods(L, "ccui.EditBox", {{"forceEndEditing", lua_cocos2dx_ui_EditBox_forceEndEditing}});
}
