#pragma once
// The end of every node factory: the node autoreleased when its init went well, else
// released (a new node holds one reference).

namespace spine {

template <class Node>
Node* autoreleased(Node* node, bool initialised)
{
    if (node && initialised) {
        node->autorelease();
        return node;
    }
    if (node) node->release();
    return nullptr;
}

}  // namespace spine
