/*
 * Wraps a std::vector of pointers and pairs each change of its contents with reference counting:
 * adding retains, removing releases, and moves or swaps hand references over with the counts
 * untouched. Lookups return plain pointers without retaining, so a caller that keeps one past its
 * removal must retain it.
 */
#pragma once
#include <algorithm>
#include <sys/types.h>
#include <type_traits>
#include <vector>
#include "base/CCRef.h"

NS_CC_BEGIN

// A vector of engine objects that holds one reference of each element.
template <class T>
class Vector {
    // The conversion needs the element's full class definition; with just a forward declaration,
    // instantiating the Vector fails here.
    static_assert(std::is_convertible<T, Ref*>::value, "Vector holds pointers to Ref subclasses");

public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;
    using reverse_iterator = typename std::vector<T>::reverse_iterator;
    using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

    Vector() = default;
    // Reserves room only; the size stays 0.
    explicit Vector(ssize_t capacity) { _data.reserve(static_cast<size_t>(capacity)); }
    Vector(const Vector& other) : _data(other._data) { addRefForAll(); }
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) {}
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other)
    {
        if (this != &other) {
            // The copy takes its references first, then the old elements leave with it at the end
            // of the block, so elements present in both vectors never drop to zero.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept
    {
        if (this != &other) {
            // The old references must be released first, as the plain vector assignment below
            // would overwrite the pointers without doing so.
            clear();
            _data = std::move(other._data);
        }
        return *this;
    }

    // Assigning through a mutable iterator bypasses the counting; use replace to change an
    // element.
    iterator begin() { return _data.begin(); }
    const_iterator begin() const { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator end() const { return _data.end(); }
    reverse_iterator rbegin() { return _data.rbegin(); }
    const_reverse_iterator rbegin() const { return _data.rbegin(); }
    reverse_iterator rend() { return _data.rend(); }
    const_reverse_iterator rend() const { return _data.rend(); }

    void reserve(ssize_t n) { _data.reserve(static_cast<size_t>(n)); }
    ssize_t capacity() const { return static_cast<ssize_t>(_data.capacity()); }
    ssize_t size() const { return static_cast<ssize_t>(_data.size()); }
    bool empty() const { return _data.empty(); }

    ssize_t getIndex(T object) const
    {
        auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : static_cast<ssize_t>(it - _data.begin());
    }
    const_iterator find(T object) const { return std::find(_data.begin(), _data.end(), object); }
    iterator find(T object) { return std::find(_data.begin(), _data.end(), object); }
    bool contains(T object) const { return find(object) != _data.end(); }

    // Bounds-checked: a bad index throws std::out_of_range, and so does -1, which the cast turns
    // into a huge value.
    T at(ssize_t index) const { return _data.at(static_cast<size_t>(index)); }
    T front() const { return _data.front(); }
    T back() const { return _data.back(); }

    void pushBack(T object)
    {
        if (!object) return;
        _data.push_back(object);
        object->retain();
    }
    void pushBack(const Vector<T>& other)
    {
        for (T obj : other) pushBack(obj);
    }
    void insert(ssize_t index, T object)
    {
        if (!object) return;
        // The index must lie in 0 to size(); size() itself appends.
        _data.insert(_data.begin() + index, object);
        object->retain();
    }
    void popBack()
    {
        if (_data.empty()) return;
        T last = _data.back();
        _data.pop_back();
        last->release();
    }
    // Removes the first (or every) occurrence of the object.
    void eraseObject(T object, bool removeAll = false)
    {
        for (auto it = _data.begin(); it != _data.end();) {
            if (*it == object) {
                it = _data.erase(it);
                // Each occurrence holds its own reference, so each one erased gives one back: from
                // A, B, A, removeAll releases A twice and leaves B, while the default leaves B, A.
                object->release();
                if (!removeAll) return;
            } else {
                ++it;
            }
        }
    }
    iterator erase(iterator position)
    {
        // The pointer is read before the erase invalidates the position, which must not be end().
        T obj = *position;
        auto next = _data.erase(position);
        obj->release();
        return next;
    }
    iterator erase(ssize_t index) { return erase(_data.begin() + index); }
    void clear()
    {
        std::vector<T> old;
        // Emptying the member before releasing means a destructor that reaches back into this
        // vector finds it empty and cannot disturb the loop.
        old.swap(_data);
        for (T obj : old) obj->release();
    }
    void replace(ssize_t index, T object)
    {
        if (!object) return;
        // Retaining before the release below keeps an object alive when it replaces itself while
        // holding its last reference.
        object->retain();
        T old = _data[static_cast<size_t>(index)];
        _data[static_cast<size_t>(index)] = object;
        old->release();
    }
    void swap(Vector& other) { _data.swap(other._data); }

    const std::vector<T>& getStd() const { return _data; }

private:
    void addRefForAll()
    {
        for (T obj : _data) obj->retain();
    }

    std::vector<T> _data;
};

NS_CC_END
