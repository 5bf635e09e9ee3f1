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
// A vertex starts with its position (2 or 3 floats), texture coordinate and colour.
class GlBatch {
public:
    GlBatch(std::vector<int> attributeSizes, int floatsPerVertex);

    // What the batches drew while it is set, for the drawing benchmarks: each corner in clip
    // space (x y z w), its texture coordinate and colour (u v r g b a), and the runs.
    struct Recording {
        static constexpr int kFloatsPerCorner = 10;
        struct Run {
            unsigned texture;
            size_t first, count;
        };
        std::vector<float> corners;
        std::vector<uint32_t> indices;
        std::vector<Run> runs;
    };
    static Recording*& recording();

    // The texture and state of the triangles added next; a change starts a new run.
    void Use(unsigned texture, int state);
    // Index of the next vertex pushed; indices of a shape count from it.
    uint32_t NextVertex() const { return uint32_t(vertices.size() / size_t(floatsPerVertex)); }
    std::vector<float>& Vertices() { return vertices; }
    void AddIndices(std::initializer_list<uint32_t> relative, uint32_t base);
    void AddIndices(const std::vector<uint32_t>& relative, uint32_t base);
    bool Empty() const { return indices.empty(); }
    // One upload, then one draw call per run; apply sets the state of a run up before it.
    // toClip takes positions to clip space, as the shader does.
    void Draw(const std::function<void(int state)>& apply, const Matrix4& toClip);
    void Clear();

private:
    void Record(const Matrix4& toClip) const;
    struct Run {
        unsigned texture;
        int state;
        size_t first, count;
    };
    GlGeometry geometry;
    int positionSize;
    int floatsPerVertex;
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
};

}  // namespace engine
