#pragma once
#include <functional>
#include <vector>
#include "base/ccTypes.h"
#include "math/Mat4.h"

NS_CC_BEGIN

class Texture2D;

// Nodes draw at once with GL as they are visited; there is no command queue, so render() only
// flushes GL. drawQuad is the one drawing helper nodes share (sprites, skeleton regions).
class Renderer {
public:
    Renderer();
    ~Renderer();

    void render();

    // Draws `quad` (vertices in the node's space, the engine's corner order) textured with
    // `texture` (none: the quad's colours alone), blended with `blend`, under `transform` (the
    // node-to-world transform that draw() receives). Vertex colours multiply the texels.
    void drawQuad(const V3F_C4B_T2F_Quad& quad, Texture2D* texture, const BlendFunc& blend, const Mat4& transform);

    // Runs `job` on the main thread after the next frame's scene has been drawn (render
    // texture read-backs). `dropped` runs instead when the director ends first.
    void runAfterNextFrame(std::function<void()> job, std::function<void()> dropped);
    // The director's part: after frame `frame` is drawn, run what was queued before it.
    void runFrameJobs(unsigned int frame);
    void dropFrameJobs();

private:
    struct Job {
        unsigned int queuedAt;
        std::function<void()> run;
        std::function<void()> dropped;
    };
    std::vector<Job> _jobs;
};

NS_CC_END
