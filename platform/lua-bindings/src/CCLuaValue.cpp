#include "CCLuaValue.h"

NS_CC_BEGIN

LuaValue LuaValue::intValue(int value)
{
    LuaValue v;
    v._type = LuaValueType::INT;
    v._int = value;
    return v;
}

LuaValue LuaValue::floatValue(float value)
{
    LuaValue v;
    v._type = LuaValueType::FLOAT;
    v._float = value;
    return v;
}

LuaValue LuaValue::booleanValue(bool value)
{
    LuaValue v;
    v._type = LuaValueType::BOOLEAN;
    v._boolean = value;
    return v;
}

LuaValue LuaValue::stringValue(const char* value)
{
    return stringValue(std::string(value ? value : ""));
}

LuaValue LuaValue::stringValue(const std::string& value)
{
    LuaValue v;
    v._type = LuaValueType::STRING;
    v._string = value;
    return v;
}

LuaValue LuaValue::dictValue(const LuaValueDict& dict)
{
    LuaValue v;
    v._type = LuaValueType::DICT;
    v._dict = std::make_shared<const LuaValueDict>(dict);
    return v;
}

LuaValue LuaValue::arrayValue(const LuaValueArray& array)
{
    LuaValue v;
    v._type = LuaValueType::ARRAY;
    v._array = std::make_shared<const LuaValueArray>(array);
    return v;
}

LuaValue LuaValue::ccobjectValue(Ref* object, const char* objectTypename)
{
    return ccobjectValue(object, std::string(objectTypename ? objectTypename : ""));
}

LuaValue LuaValue::ccobjectValue(Ref* object, const std::string& objectTypename)
{
    LuaValue v;
    v._type = LuaValueType::OBJECT;
    v._object = object;
    v._objectTypename = objectTypename;
    if (object) object->retain();
    return v;
}

LuaValue::LuaValue(const LuaValue& other)
    : _type(other._type), _int(other._int), _float(other._float), _boolean(other._boolean),
      _string(other._string), _dict(other._dict), _array(other._array), _object(other._object),
      _objectTypename(other._objectTypename)
{
    if (_object) _object->retain();
}

LuaValue& LuaValue::operator=(const LuaValue& other)
{
    if (this != &other) {
        LuaValue copy(other);
        std::swap(_type, copy._type);
        std::swap(_int, copy._int);
        std::swap(_float, copy._float);
        std::swap(_boolean, copy._boolean);
        std::swap(_string, copy._string);
        std::swap(_dict, copy._dict);
        std::swap(_array, copy._array);
        std::swap(_object, copy._object);
        std::swap(_objectTypename, copy._objectTypename);
    }
    return *this;
}

LuaValue::~LuaValue()
{
    if (_object) _object->release();
}

const LuaValueDict& LuaValue::dictValue() const
{
    static const LuaValueDict empty;
    return _dict ? *_dict : empty;
}

const LuaValueArray& LuaValue::arrayValue() const
{
    static const LuaValueArray empty;
    return _array ? *_array : empty;
}

NS_CC_END
