#pragma once
// Values that native code hands to Lua through the Lua stack's pushLuaValue: integers, floats,
// booleans, strings, string-keyed tables, arrays and engine objects with their Lua type name.

#include <list>
#include <map>
#include <memory>
#include <string>

#include "base/CCRef.h"

NS_CC_BEGIN

class LuaValue;
typedef std::map<std::string, LuaValue> LuaValueDict;
typedef std::list<LuaValue> LuaValueArray;

enum class LuaValueType {
    INT,
    FLOAT,
    BOOLEAN,
    STRING,
    DICT,
    ARRAY,
    OBJECT
};

class LuaValue {
public:
    static LuaValue intValue(int value);
    static LuaValue floatValue(float value);
    static LuaValue booleanValue(bool value);
    static LuaValue stringValue(const char* value);
    static LuaValue stringValue(const std::string& value);
    static LuaValue dictValue(const LuaValueDict& dict);
    static LuaValue arrayValue(const LuaValueArray& array);
    // Holds one reference of the object while the value lives.
    static LuaValue ccobjectValue(Ref* object, const char* objectTypename);
    static LuaValue ccobjectValue(Ref* object, const std::string& objectTypename);

    LuaValue() = default;
    LuaValue(const LuaValue& other);
    LuaValue& operator=(const LuaValue& other);
    ~LuaValue();

    LuaValueType getType() const { return _type; }
    const std::string& getObjectTypename() const { return _objectTypename; }

    int intValue() const { return _int; }
    float floatValue() const { return _float; }
    bool booleanValue() const { return _boolean; }
    const std::string& stringValue() const { return _string; }
    const LuaValueDict& dictValue() const;
    const LuaValueArray& arrayValue() const;
    Ref* ccobjectValue() const { return _object; }

private:
    LuaValueType _type = LuaValueType::INT;
    int _int = 0;
    float _float = 0.0f;
    bool _boolean = false;
    std::string _string;
    std::shared_ptr<const LuaValueDict> _dict;
    std::shared_ptr<const LuaValueArray> _array;
    Ref* _object = nullptr;
    std::string _objectTypename;
};

NS_CC_END
