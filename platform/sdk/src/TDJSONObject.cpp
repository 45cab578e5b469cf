#include <cmath>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "ThinkingAnalyticsAPI.h"

namespace thinkingdata {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeText(Writer& writer, const std::string& text)
{
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

}  // namespace

TDJSONObject::ValueNode TDJSONObject::ValueNode::string(std::string text)
{
    ValueNode node;
    node._type = Type::String;
    node._text = std::move(text);
    return node;
}

TDJSONObject::ValueNode TDJSONObject::ValueNode::boolean(bool flag)
{
    ValueNode node;
    node._type = Type::Bool;
    node._flag = flag;
    return node;
}

TDJSONObject::ValueNode TDJSONObject::ValueNode::number(double value)
{
    ValueNode node;
    node._type = Type::Number;
    node._number = value;
    return node;
}

TDJSONObject::ValueNode TDJSONObject::ValueNode::list(std::vector<std::string> items)
{
    ValueNode node;
    node._type = Type::List;
    node._items = std::move(items);
    return node;
}

TDJSONObject::ValueNode TDJSONObject::ValueNode::dateTime(std::string text)
{
    ValueNode node = string(std::move(text));
    node._type = Type::DateTime;
    return node;
}

void TDJSONObject::ValueNode::writeJson(std::string& out) const
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    switch (_type) {
    case Type::String:
    case Type::DateTime:
        writeText(writer, _text);
        break;
    case Type::Bool:
        writer.Bool(_flag);
        break;
    case Type::Number:
        // JSON has no NaN or infinities.
        if (std::isfinite(_number)) {
            writer.Double(_number);
        } else {
            writer.Null();
        }
        break;
    case Type::List:
        writer.StartArray();
        for (const std::string& item : _items) writeText(writer, item);
        writer.EndArray();
        break;
    }
    out.append(buffer.GetString(), buffer.GetSize());
}

void TDJSONObject::set(const char* name, ValueNode value)
{
    const std::string key = name ? name : "";
    for (auto& entry : _entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    _entries.emplace_back(key, std::move(value));
}

void TDJSONObject::setString(const char* name, const char* value)
{
    set(name, ValueNode::string(value ? value : ""));
}

void TDJSONObject::setBool(const char* name, bool value) { set(name, ValueNode::boolean(value)); }

void TDJSONObject::setNumber(const char* name, double value) { set(name, ValueNode::number(value)); }

void TDJSONObject::setList(const char* name, const std::vector<std::string>& value)
{
    set(name, ValueNode::list(value));
}

void TDJSONObject::setDateTime(const char* name, const char* value)
{
    set(name, ValueNode::dateTime(value ? value : ""));
}

void TDJSONObject::clear() { _entries.clear(); }

std::string TDJSONObject::toJson() const
{
    std::string out = "{";
    for (const auto& entry : _entries) {
        if (out.size() > 1) out += ',';
        rapidjson::StringBuffer buffer;
        Writer writer(buffer);
        writeText(writer, entry.first);
        out.append(buffer.GetString(), buffer.GetSize());
        out += ':';
        entry.second.writeJson(out);
    }
    out += '}';
    return out;
}

}  // namespace thinkingdata
