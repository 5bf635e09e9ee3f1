#pragma once

namespace engine {

// The OpenGL context that GPU objects belong to, while a drawing backend holds one of these.
// Sprites and meshes outlive a context (their assets are kept for the program's life), so
// each GPU object notes the context it was made in, frees itself only while that context
// lives, and is made again for the next one.
class GlContext {
public:
    GlContext();
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    static unsigned Live();  // the live context's number, 0 when there is none
    // The context was lost with every object in it: none may be freed in the one to come.
    static void Abandon();
};

}  // namespace engine
