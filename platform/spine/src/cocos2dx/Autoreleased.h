#pragma once
// The node factories: a new node, initialised by `init`, autoreleased when that went well, else
// released (a new node holds one reference) and null.

#include <new>

namespace spine {

template <class Node, class Init>
Node* createInitialised(Init init)
{
    auto* node = new (std::nothrow) Node();
    if (!node) return nullptr;
    if (!init(node)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace spine
