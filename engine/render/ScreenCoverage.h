#pragma once

namespace engine {

class Matrix4;
class Mesh;

// Whether a mesh hides the whole screen, so that nothing drawn behind it can show.
class ScreenCoverage {
public:
    // True when one of the mesh's quad faces, seen through modelViewProjection, spans every
    // corner of the screen within the depth range. Only whole faces count: a screen covered
    // by several faces together counts as not covered, which only costs a skipped saving.
    static bool Covers(const Mesh& mesh, const Matrix4& modelViewProjection);
};

}  // namespace engine
