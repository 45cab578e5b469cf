// register_cocostudio_module (cc.CSLoader) and register_ui_moudle (the ccui widgets): the engine's
// classes with the methods the scripts use, and the methods this build adds to them.
#include "LuaEngineModules.h"
#include "lua_cocos2dx_ui_auto.hpp"
#include "lua_cocos2dx_ui_types.h"

USING_NS_CC;
using namespace cocos2d::ui;
using namespace stonewake::binding;

namespace {

// ---- cc.CSLoader ------------------------------------------------------------------------------

int lua_cocos2dx_csloader_CSLoader_getInstance(lua_State* L)
{
    return callStatic(L, {"cc.CSLoader", "cc.CSLoader:getInstance", __func__}, &CSLoader::getInstance);
}

int lua_register_cocos2dx_csloader_CSLoader(lua_State* L)
{
    registerClass<CSLoader>(L, {"CSLoader", "cc.CSLoader", ""},
                            {{"getInstance", lua_cocos2dx_csloader_CSLoader_getInstance}});
    lua_add_cocos2dx_csloader_CSLoader_methods(L);
    return 1;
}

// ---- ccui widgets -----------------------------------------------------------------------------

int lua_cocos2dx_ui_Widget_create(lua_State* L)
{
    return callStatic(L, {"ccui.Widget", "ccui.Widget:create", __func__}, &Widget::create);
}

// ccui.RichElementText:create(tag, colour, opacity, text, fontName, fontSize)
int lua_cocos2dx_ui_RichElementText_create(lua_State* L)
{
    return callStatic(L, {"ccui.RichElementText", "ccui.RichElementText:create", __func__},
                      +[](int tag, Color3B colour, int opacity, std::string text, std::string font, float size) {
                          return RichElementText::create(tag, colour, static_cast<uint8_t>(opacity), text, font, size);
                      });
}

int lua_cocos2dx_ui_RichElementNewLine_create(lua_State* L)
{
    return callStatic(L, {"ccui.RichElementNewLine", "ccui.RichElementNewLine:create", __func__},
                      +[](int tag, Color3B colour, int opacity) {
                          return RichElementNewLine::create(tag, colour, static_cast<uint8_t>(opacity));
                      });
}

int lua_cocos2dx_ui_RichText_create(lua_State* L)
{
    return callStatic(L, {"ccui.RichText", "ccui.RichText:create", __func__}, &RichText::create);
}

int lua_cocos2dx_ui_RichText_pushBackElement(lua_State* L)
{
    return callMethod(L, {"ccui.RichText", "ccui.RichText:pushBackElement", __func__}, &RichText::pushBackElement);
}

int lua_cocos2dx_ui_RichText_insertElement(lua_State* L)
{
    return callMethod(L, {"ccui.RichText", "ccui.RichText:insertElement", __func__}, &RichText::insertElement);
}

int lua_cocos2dx_ui_RichText_removeElement(lua_State* L)
{
    return callMethod(L, {"ccui.RichText", "ccui.RichText:removeElement", __func__},
                      static_cast<void (RichText::*)(int)>(&RichText::removeElement));
}

int lua_cocos2dx_ui_RichText_formatText(lua_State* L)
{
    return callMethod(L, {"ccui.RichText", "ccui.RichText:formatText", __func__}, &RichText::formatText);
}

// ccui.EditBox:create(size [, normal9SpriteBg [, texType]])
int lua_cocos2dx_ui_EditBox_create(lua_State* L)
{
    return callStaticOverloads(
        L, {"ccui.EditBox", "ccui.EditBox:create", __func__}, kStaticArity, 1,
        static_cast<EditBox* (*)(const Size&)>(&EditBox::create),
        +[](Size size, std::string image) { return EditBox::create(size, image); },
        +[](Size size, std::string image, int texType) {
            return EditBox::create(size, image, static_cast<Widget::TextureResType>(texType));
        });
}

int lua_cocos2dx_ui_EditBox_setText(lua_State* L)
{
    return callMethod(L, {"ccui.EditBox", "ccui.EditBox:setText", __func__}, &EditBox::setText);
}

int lua_cocos2dx_ui_EditBox_getText(lua_State* L)
{
    return callMethod(L, {"ccui.EditBox", "ccui.EditBox:getText", __func__}, &EditBox::getText);
}

int lua_cocos2dx_ui_EditBox_openKeyboard(lua_State* L)
{
    return callMethod(L, {"ccui.EditBox", "ccui.EditBox:openKeyboard", __func__}, &EditBox::openKeyboard);
}

int lua_cocos2dx_ui_EditBox_isEditing(lua_State* L)
{
    return callMethod(L, {"ccui.EditBox", "ccui.EditBox:isEditing", __func__}, &EditBox::isEditing);
}

int lua_register_cocos2dx_ui_Widget(lua_State* L)
{
    return registerClass<Widget>(L, {"Widget", "ccui.Widget", "cc.Node"}, {{"create", lua_cocos2dx_ui_Widget_create}});
}

int lua_register_cocos2dx_ui_RichElement(lua_State* L)
{
    return registerClass<RichElement>(L, {"RichElement", "ccui.RichElement", "cc.Ref"}, {});
}

int lua_register_cocos2dx_ui_RichElementText(lua_State* L)
{
    return registerClass<RichElementText>(L, {"RichElementText", "ccui.RichElementText", "ccui.RichElement"},
                                          {{"create", lua_cocos2dx_ui_RichElementText_create}});
}

int lua_register_cocos2dx_ui_RichElementNewLine(lua_State* L)
{
    return registerClass<RichElementNewLine>(L, {"RichElementNewLine", "ccui.RichElementNewLine", "ccui.RichElement"},
                                             {{"create", lua_cocos2dx_ui_RichElementNewLine_create}});
}

int lua_register_cocos2dx_ui_RichText(lua_State* L)
{
    registerClass<RichText>(L, {"RichText", "ccui.RichText", "ccui.Widget"}, {
        {"create", lua_cocos2dx_ui_RichText_create},
        {"pushBackElement", lua_cocos2dx_ui_RichText_pushBackElement},
        {"insertElement", lua_cocos2dx_ui_RichText_insertElement},
        {"removeElement", lua_cocos2dx_ui_RichText_removeElement},
        {"formatText", lua_cocos2dx_ui_RichText_formatText},
    });
    lua_add_cocos2dx_ui_RichText_methods(L);
    return 1;
}

int lua_register_cocos2dx_ui_EditBox(lua_State* L)
{
    registerClass<EditBox>(L, {"EditBox", "ccui.EditBox", "ccui.Widget"}, {
        {"create", lua_cocos2dx_ui_EditBox_create},
        {"setText", lua_cocos2dx_ui_EditBox_setText},
        {"getText", lua_cocos2dx_ui_EditBox_getText},
        {"openKeyboard", lua_cocos2dx_ui_EditBox_openKeyboard},
        {"isEditing", lua_cocos2dx_ui_EditBox_isEditing},
    });
    lua_add_cocos2dx_ui_EditBox_methods(L);
    return 1;
}

}  // namespace

int register_cocostudio_module(lua_State* L)
{
    lua_getglobal(L, "_G");
    if (lua_istable(L, -1)) registerModule(L, "cc", {lua_register_cocos2dx_csloader_CSLoader});
    lua_pop(L, 1);
    return 1;
}

int register_ui_moudle(lua_State* L)
{
    lua_getglobal(L, "_G");
    if (lua_istable(L, -1)) {
        registerModule(L, "ccui", {
            lua_register_cocos2dx_ui_Widget,
            lua_register_cocos2dx_ui_RichElement,
            lua_register_cocos2dx_ui_RichElementText,
            lua_register_cocos2dx_ui_RichElementNewLine,
            lua_register_cocos2dx_ui_RichText,
            lua_register_cocos2dx_ui_EditBox,
        });
    }
    lua_pop(L, 1);
    return 1;
}
