#pragma once
// What the adapter's loader hangs on each region attachment (its rendererObject): the page
// texture it draws with, retained while the attachment lives.

namespace cocos2d {
class Texture2D;
}

namespace spine {

struct AttachmentVertices {
    cocos2d::Texture2D* texture = nullptr;
};

}  // namespace spine
