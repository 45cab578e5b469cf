/*
 * A tagged union holding a number, a boolean, a string or a container of further values. Scalars
 * sit in _field itself, while strings and containers are heap objects the value owns, and _type
 * says which member is live. Assignments from plain types and the mutable container accessors go
 * through reset(), which swaps the storage when the type changes; clear() is what frees it. The
 * as...() getters convert on reading, the numeric ones mostly by way of asDouble().
 */
#include "base/CCValue.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace cocos2d {

const Value Value::Null;

namespace {
// Returned by reference from the const accessors when the value holds another type, so they must
// outlive the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueMapIntKey kEmptyIntKeyMap;
}  // namespace

Value::Value() : _type(Type::NONE) { _field.intVal = 0; }
Value::Value(unsigned char v) : _type(Type::BYTE) { _field.byteVal = v; }
Value::Value(int v) : _type(Type::INTEGER) { _field.intVal = v; }
Value::Value(unsigned int v) : _type(Type::UNSIGNED) { _field.unsignedVal = v; }
Value::Value(float v) : _type(Type::FLOAT) { _field.floatVal = v; }
Value::Value(double v) : _type(Type::DOUBLE) { _field.doubleVal = v; }
Value::Value(bool v) : _type(Type::BOOLEAN) { _field.boolVal = v; }
// A null pointer becomes an empty string, not a NONE value.
Value::Value(const char* v) : _type(Type::STRING) { _field.strVal = new std::string(v ? v : ""); }
Value::Value(const std::string& v) : _type(Type::STRING) { _field.strVal = new std::string(v); }
Value::Value(const ValueVector& v) : _type(Type::VECTOR) { _field.vectorVal = new ValueVector(v); }
Value::Value(const ValueMap& v) : _type(Type::MAP) { _field.mapVal = new ValueMap(v); }
Value::Value(const ValueMapIntKey& v) : _type(Type::INT_KEY_MAP) { _field.intKeyMapVal = new ValueMapIntKey(v); }

Value::Value(const Value& other) : _type(Type::NONE)
{
    // Starts as an empty value, so that the assignment below finds nothing to free and allocates
    // its own storage.
    _field.intVal = 0;
    *this = other;
}

Value::Value(Value&& other) noexcept : _field(other._field), _type(other._type)
{
    // The source gives up its pointer; otherwise both destructors would delete the same object.
    other._type = Type::NONE;
    other._field.intVal = 0;
}

Value::~Value() { clear(); }

void Value::clear()
{
    switch (_type) {
    case Type::STRING: delete _field.strVal; break;
    case Type::VECTOR: delete _field.vectorVal; break;
    case Type::MAP: delete _field.mapVal; break;
    case Type::INT_KEY_MAP: delete _field.intKeyMapVal; break;
    default: break;
    }
    // Back to NONE, so a second clear() or the destructor frees nothing twice.
    _type = Type::NONE;
    _field.intVal = 0;
}

void Value::reset(Type type)
{
    // An unchanged type keeps its storage and contents, which lets the assignments reuse it; they
    // overwrite what is left in it.
    if (_type == type) return;
    clear();
    switch (type) {
    case Type::STRING: _field.strVal = new std::string(); break;
    case Type::VECTOR: _field.vectorVal = new ValueVector(); break;
    case Type::MAP: _field.mapVal = new ValueMap(); break;
    case Type::INT_KEY_MAP: _field.intKeyMapVal = new ValueMapIntKey(); break;
    default: break;
    }
    // Set only after the allocation: if new throws, the value is still a valid NONE.
    _type = type;
}

Value& Value::operator=(const Value& other)
{
    if (this == &other) return *this;
    reset(other._type);
    switch (other._type) {
    case Type::STRING: *_field.strVal = *other._field.strVal; break;
    case Type::VECTOR: *_field.vectorVal = *other._field.vectorVal; break;
    case Type::MAP: *_field.mapVal = *other._field.mapVal; break;
    case Type::INT_KEY_MAP: *_field.intKeyMapVal = *other._field.intKeyMapVal; break;
    // Scalars own nothing, so the whole union can be copied.
    default: _field = other._field; break;
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this == &other) return *this;
    // Frees the old payload first, since the next line overwrites the only pointer to it.
    clear();
    _field = other._field;
    _type = other._type;
    other._type = Type::NONE;
    other._field.intVal = 0;
    return *this;
}

Value& Value::operator=(int v) { reset(Type::INTEGER); _field.intVal = v; return *this; }
Value& Value::operator=(float v) { reset(Type::FLOAT); _field.floatVal = v; return *this; }
Value& Value::operator=(double v) { reset(Type::DOUBLE); _field.doubleVal = v; return *this; }
Value& Value::operator=(bool v) { reset(Type::BOOLEAN); _field.boolVal = v; return *this; }
Value& Value::operator=(const char* v) { reset(Type::STRING); *_field.strVal = v ? v : ""; return *this; }
Value& Value::operator=(const std::string& v) { reset(Type::STRING); *_field.strVal = v; return *this; }
Value& Value::operator=(const ValueVector& v) { reset(Type::VECTOR); *_field.vectorVal = v; return *this; }
Value& Value::operator=(const ValueMap& v) { reset(Type::MAP); *_field.mapVal = v; return *this; }

bool Value::operator==(const Value& v) const
{
    if (this == &v) return true;
    // No conversion between types: an INTEGER 1 and a DOUBLE 1.0 are unequal.
    if (_type != v._type) return false;
    switch (_type) {
    case Type::NONE: return true;
    case Type::BYTE: return _field.byteVal == v._field.byteVal;
    case Type::INTEGER: return _field.intVal == v._field.intVal;
    case Type::UNSIGNED: return _field.unsignedVal == v._field.unsignedVal;
    case Type::FLOAT: return _field.floatVal == v._field.floatVal;
    case Type::DOUBLE: return _field.doubleVal == v._field.doubleVal;
    case Type::BOOLEAN: return _field.boolVal == v._field.boolVal;
    case Type::STRING: return *_field.strVal == *v._field.strVal;
    case Type::VECTOR: return *_field.vectorVal == *v._field.vectorVal;
    case Type::MAP: return *_field.mapVal == *v._field.mapVal;
    case Type::INT_KEY_MAP: return *_field.intKeyMapVal == *v._field.intKeyMapVal;
    }
    return false;
}

namespace {
// Numbers out of range of the target type clamp instead of overflowing.
template <class T>
T clampTo(double d)
{
    // NaN would slip through both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(d)) return T(0);
    const double lo = static_cast<double>(std::numeric_limits<T>::lowest());
    const double hi = static_cast<double>(std::numeric_limits<T>::max());
    // The limits are checked before the cast, which truncates: for a byte, 300 gives 255, -5 gives
    // 0 and 3.9 gives 3.
    if (d <= lo) return std::numeric_limits<T>::lowest();
    if (d >= hi) return std::numeric_limits<T>::max();
    return static_cast<T>(d);
}
}  // namespace

double Value::asDouble() const
{
    switch (_type) {
    case Type::BYTE: return _field.byteVal;
    case Type::INTEGER: return _field.intVal;
    case Type::UNSIGNED: return _field.unsignedVal;
    case Type::FLOAT: return _field.floatVal;
    case Type::DOUBLE: return _field.doubleVal;
    case Type::BOOLEAN: return _field.boolVal ? 1.0 : 0.0;
    // atof reads the leading number and stops: "12.5px" gives 12.5, and text without a number
    // gives 0.
    case Type::STRING: return std::atof(_field.strVal->c_str());
    default: return 0.0;
    }
}

unsigned char Value::asByte() const
{
    if (_type == Type::BYTE) return _field.byteVal;
    return clampTo<unsigned char>(asDouble());
}

int Value::asInt() const
{
    if (_type == Type::INTEGER) return _field.intVal;
    // Strings are parsed as whole decimal numbers here, so "1e3" gives 1 although asDouble() reads
    // 1000.
    if (_type == Type::STRING) return static_cast<int>(std::strtol(_field.strVal->c_str(), nullptr, 10));
    return clampTo<int>(asDouble());
}

unsigned int Value::asUnsignedInt() const
{
    if (_type == Type::UNSIGNED) return _field.unsignedVal;
    if (_type == Type::STRING) return static_cast<unsigned int>(std::strtoul(_field.strVal->c_str(), nullptr, 10));
    return clampTo<unsigned int>(asDouble());
}

float Value::asFloat() const
{
    if (_type == Type::FLOAT) return _field.floatVal;
    return static_cast<float>(asDouble());
}

bool Value::asBool() const
{
    switch (_type) {
    case Type::BOOLEAN: return _field.boolVal;
    // Any text but these three counts as true, "0.0" and "False" included.
    case Type::STRING: return !(*_field.strVal == "0" || *_field.strVal == "false" || _field.strVal->empty());
    case Type::NONE:
    case Type::VECTOR:
    case Type::MAP:
    case Type::INT_KEY_MAP: return false;
    default: return asDouble() != 0.0;
    }
}

std::string Value::asString() const
{
    std::ostringstream out;
    switch (_type) {
    case Type::STRING: return *_field.strVal;
    // Widened to int, since a stream prints an unsigned char as a character: 65 would come out as
    // "A".
    case Type::BYTE: out << static_cast<int>(_field.byteVal); break;
    case Type::INTEGER: out << _field.intVal; break;
    case Type::UNSIGNED: out << _field.unsignedVal; break;
    // Default stream precision keeps six significant digits, so 3.14159265 is written as 3.14159.
    case Type::FLOAT: out << _field.floatVal; break;
    case Type::DOUBLE: out << _field.doubleVal; break;
    case Type::BOOLEAN: return _field.boolVal ? "true" : "false";
    default: break;
    }
    return out.str();
}

// Turns the value into a vector if it isn't one, discarding what it held; the const overload
// leaves it alone and returns an empty one.
ValueVector& Value::asValueVector()
{
    reset(Type::VECTOR);
    return *_field.vectorVal;
}
const ValueVector& Value::asValueVector() const
{
    return _type == Type::VECTOR ? *_field.vectorVal : kEmptyVector;
}
ValueMap& Value::asValueMap()
{
    reset(Type::MAP);
    return *_field.mapVal;
}
const ValueMap& Value::asValueMap() const { return _type == Type::MAP ? *_field.mapVal : kEmptyMap; }
ValueMapIntKey& Value::asIntKeyMap()
{
    reset(Type::INT_KEY_MAP);
    return *_field.intKeyMapVal;
}
const ValueMapIntKey& Value::asIntKeyMap() const
{
    return _type == Type::INT_KEY_MAP ? *_field.intKeyMapVal : kEmptyIntKeyMap;
}

// Nested containers are described recursively, with a comma after every element: a vector of 1 and
// 2 gives "[1,2,]". NONE reads "null" here but is empty in asString().
std::string Value::getDescription() const
{
    switch (_type) {
    case Type::NONE: return "null";
    case Type::VECTOR: {
        std::string s = "[";
        for (const auto& v : *_field.vectorVal) s += v.getDescription() + ",";
        return s + "]";
    }
    case Type::MAP: {
        std::string s = "{";
        for (const auto& kv : *_field.mapVal) s += kv.first + ":" + kv.second.getDescription() + ",";
        return s + "}";
    }
    case Type::INT_KEY_MAP: {
        std::string s = "{";
        for (const auto& kv : *_field.intKeyMapVal) s += std::to_string(kv.first) + ":" + kv.second.getDescription() + ",";
        return s + "}";
    }
    default: return asString();
    }
}

}  // namespace cocos2d
