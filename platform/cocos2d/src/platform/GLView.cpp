/*
 * Holds a view's frame size, plus one static set of GL context attributes that applies to every
 * view rather than one.
 */
#include "platform/CCGLView.h"

namespace cocos2d {

GLContextAttrs GLView::_glContextAttrs = {8, 8, 8, 8, 24, 8, 0};

void GLView::setGLContextAttrs(GLContextAttrs& glContextAttrs) { _glContextAttrs = glContextAttrs; }

GLContextAttrs GLView::getGLContextAttrs() { return _glContextAttrs; }

GLView::~GLView() = default;

void GLView::setFrameSize(float width, float height) { _screenSize = Size(width, height); }

}  // namespace cocos2d
