#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/GlGeometry.h"
#include "engine/render/Matrix4.h"

namespace engine {

// A frame's triangles gathered into one vertex buffer and drawn as runs: consecutive triangles
// on the same texture and state share one draw call. Runs keep the order they were added in,
// and a draw call keeps the order of its triangles, so later triangles still cover earlier ones.
// Triangles added to the front are drawn before all the others, in the reverse of the order
// they were added in (solid layers, so that the nearest are drawn first and the depth test
// spares shading what they hide).
// A vertex starts with its position (2 or 3 floats), texture coordinate and colour.
class GlBatch {
public:
    GlBatch(std::vector<int> attributeSizes, int floatsPerVertex);

    // What the batches drew while it is set, for the drawing benchmarks: each corner in clip
    // space (x y z w), its texture coordinate and colour (u v r g b a), and the runs, each with
    // the depth, blending and clip state OpenGL drew it with.
    struct Recording {
        static constexpr int kFloatsPerCorner = 10;
        struct Run {
            unsigned texture;  // 0: the colour alone, no picture sampled
            size_t first, count;
            bool depthTest, depthWrite, blend, scissor;
            int depthFunc;
            int scissorBox[4];
        };
        std::vector<float> corners;
        std::vector<uint32_t> indices;
        std::vector<Run> runs;
    };
    static Recording*& recording();

    // Whether the triangles added next go to the front, drawn first and in reverse.
    void Front(bool front) { section = front ? 0 : 1; }
    // The texture and state of the triangles added next; a change starts a new run.
    void Use(unsigned texture, int state);
    // Index of the next vertex pushed; indices of a shape count from it.
    uint32_t NextVertex() const { return uint32_t(vertices.size() / size_t(floatsPerVertex)); }
    std::vector<float>& Vertices() { return vertices; }
    void AddIndices(std::initializer_list<uint32_t> relative, uint32_t base);
    bool Empty() const { return sections[0].indices.empty() && sections[1].indices.empty(); }
    // One upload, then one draw call per run; apply sets the state of a run up before it.
    // toClip takes positions to clip space, as the shader does.
    void Draw(const std::function<void(int state)>& apply, const Matrix4& toClip);
    void Clear();

private:
    struct Run {
        unsigned texture;
        int state;
        size_t first, count;
    };
    struct Section {
        std::vector<uint32_t> indices;
        std::vector<Run> runs;
    };
    // The front's triangles reversed, then the rest, into drawn.
    void Gather();
    void RecordCorners(const Matrix4& toClip) const;
    static void RecordRun(const Run& run);
    GlGeometry geometry;
    int positionSize;
    int floatsPerVertex;
    std::vector<float> vertices;
    Section sections[2];
    int section = 1;
    Section drawn;  // what Draw uploads and draws, kept to spare allocations
};

}  // namespace engine
