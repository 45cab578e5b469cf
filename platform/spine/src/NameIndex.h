#pragma once
// Items by name in constant time, for look-ups made once per element while a file is read. The
// first item of a name is the one found, as a scan from the start would find it.

#include <string_view>
#include <unordered_map>

template <class T>
class NameIndex {
public:
    // The item's name must live as long as the index.
    void add(T* item) { _items.emplace(item->name, item); }

    T* find(const char* name) const
    {
        const auto found = _items.find(name);
        return found == _items.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string_view, T*> _items;
};
