#include "ZBNative.h"

#include <GL/glew.h>

#include <cstdint>

NS_CC_BEGIN

Color4B ZBNative::readPixel(unsigned int textureName, int x, int y)
{
    GLint oldFBO = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureName, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    GLubyte pixel[4] = {0, 0, 0, 0};
    // Reading an incomplete framebuffer is an error that leaves the buffer as it was: read only
    // from a complete one, and report the error the read would have raised.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFBO));
    glDeleteFramebuffers(1, &fbo);

    GLenum error = glGetError();
    if (error == GL_NO_ERROR && !complete) error = GL_INVALID_FRAMEBUFFER_OPERATION;
    if (error != GL_NO_ERROR) {
        log("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, "cocos2d::ZBNative::readPixel", __LINE__);
    }
    return Color4B(pixel[0], pixel[1], pixel[2], pixel[3]);
}

long ZBNative::ref2long(Ref* object) { return static_cast<long>(reinterpret_cast<std::intptr_t>(object)); }

NS_CC_END
