/*
 * Draws quads at once with fixed-function OpenGL and keeps a queue of jobs to run on a later
 * frame. drawQuad sets the GL state it needs, then pops its matrix and sets the usual blending
 * again, while render merely flushes. A queued job leaves in one of two ways: runFrameJobs calls
 * its run function, or dropFrameJobs, which the destructor also calls, calls its dropped function
 * if there is one.
 */
#include "renderer/CCRenderer.h"

#include <GL/glew.h>

#include <utility>

#include "base/CCDirector.h"
#include "renderer/CCTexture2D.h"

namespace cocos2d {

Renderer::Renderer() = default;

Renderer::~Renderer() { dropFrameJobs(); }

void Renderer::render() { glFlush(); }

void Renderer::drawQuad(const V3F_C4B_T2F_Quad& quad, Texture2D* texture, const BlendFunc& blend,
                        const Mat4& transform)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Replaces the modelview matrix rather than multiplying it, so transform has to hold the whole
    // modelview.
    glLoadMatrixf(transform.m);

    const bool textured = texture && texture->getName() != 0;
    if (textured) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture->getName());
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
    if (blend == BlendFunc::DISABLE) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Drawing alpha 0.5 over alpha 0 thus stores 0.5, where a source-alpha factor would store
        // 0.25.
        if (blend == BlendFunc::ALPHA_NON_PREMULTIPLIED) {
            // Straight alpha: the destination's alpha (a render texture's) accumulates as
            // coverage, not as alpha squared.
            glBlendFuncSeparate(blend.src, blend.dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glBlendFunc(blend.src, blend.dst);
        }
    }

    glBegin(GL_QUADS);
    // The corners go round the outline; swapping the last two would make the quad cross itself.
    for (const V3F_C4B_T2F* v : {&quad.bl, &quad.br, &quad.tr, &quad.tl}) {
        glColor4ub(v->colors.r, v->colors.g, v->colors.b, v->colors.a);
        glTexCoord2f(v->texCoords.u, v->texCoords.v);
        glVertex3f(v->vertices.x, v->vertices.y, v->vertices.z);
    }
    glEnd();

    if (textured) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
    }
    // Back to what the rest of the frame draws with.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPopMatrix();
}

void Renderer::runAfterNextFrame(std::function<void()> job, std::function<void()> dropped)
{
    _jobs.push_back(Job{Director::getInstance()->getTotalFrames(), std::move(job), std::move(dropped)});
}

void Renderer::runFrameJobs(unsigned int frame)
{
    // A job may queue another: that one waits for the frame after.
    std::vector<Job> due;
    for (auto it = _jobs.begin(); it != _jobs.end();) {
        // A job queued at frame 10 waits while frame is 10 and is due at 11.
        if (it->queuedAt < frame) {
            due.push_back(std::move(*it));
            it = _jobs.erase(it);
        } else {
            ++it;
        }
    }
    // Due jobs have already left _jobs, so one that queues another cannot disturb this loop.
    for (Job& job : due) job.run();
}

void Renderer::dropFrameJobs()
{
    std::vector<Job> jobs;
    jobs.swap(_jobs);
    for (Job& job : jobs) {
        if (job.dropped) job.dropped();
    }
}

}  // namespace cocos2d
