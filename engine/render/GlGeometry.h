#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Indexed triangles on the GPU: a vertex array with its buffers. Vertices are floats; the
// layout gives each attribute's float count, in attribute order.
class GlGeometry {
public:
    explicit GlGeometry(std::vector<int> attributeSizes);
    ~GlGeometry();
    GlGeometry(const GlGeometry&) = delete;
    GlGeometry& operator=(const GlGeometry&) = delete;

    // Replaces the contents (every frame for streamed geometry, once for meshes).
    void Upload(const std::vector<float>& vertices, const std::vector<uint32_t>& indices);
    void Draw() const;
    // The triangles of count indices from the first one on.
    void DrawRange(size_t first, size_t count) const;
    bool IsLive() const;

    // Draw calls and uploads of every geometry since the last reset: what a frame costs the
    // driver, read by the drawing benchmarks.
    struct Counts {
        int draws = 0;
        int uploads = 0;
    };
    static Counts& counts();

private:
    unsigned vao = 0, vbo = 0, ebo = 0;
    unsigned context = 0;
    int indexCount = 0;
};

}  // namespace engine
